// resancl.cpp - the base-plate results of a column (see resancl.h).
#define MODULO_FUENTE "resancl (ANCLAJE)"
#include "resancl.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "acerolam.h"
#include "array.h"
#include "arrayfich.h"
#include "complaca.h"
#include "datancl.h"
#include "datmater.h"
#include "descpiez.h"
#include "dimplaca.h"
#include "pzmetopr.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkrest.h"
#include "velkspy.h"

namespace {

// Bounds both the count read from a file and the array that receives the points. The test is
// strict, so 999 bolts are the most a record may hold.
const uint32_t MAX_PERNOS = 1000;
const uint16_t MENSAJE_CARTELAS = 22, MENSAJE_SIN_RESULTADOS = 41, MENSAJE_SIN_PLACA = 42,
               MENSAJE_COMPROBACION = 43;

// Callers carry on without testing a result, so they count on vio_error_lectura not returning;
// lee_pernos, for one, would otherwise write beyond its array.
void exige(bool condicion, FILE *f)
{
    if (!condicion) vio_error_lectura(f);
}

// With no steel table the count is 0, so every index compared with it fails and no lookup is made.
uint32_t num_aceros_placa(void)
{
    return DatMater.aceros_laminados != NULL ? arr_GetNumElementos(DatMater.aceros_laminados) : 0;
}
uint32_t num_aceros_pernos(void)
{
    return DatMater.aceros_pernos_anclaje != NULL ? arr_GetNumElementos(DatMater.aceros_pernos_anclaje) : 0;
}

uint32_t num_pernos(const resplaca_t *r) { return r->coord_pernos != NULL ? arr_GetNumElementos(r->coord_pernos) : 0; }

// The first invariant r breaks, or NULL; the bolts' only with p.
const char *fallo_placa(const placa_t *p, const resplaca_t *r)
{
    // The tests go from the plain sizes to the values that depend on them, and the first failure
    // ends the run. The text returned is a literal, not to be freed.
    if (r == NULL) return "resplaca != NULL";
    // Both ends are excluded, so a width of exactly 0.05 is refused; NaN and infinity are refused
    // as well.
    auto en = [](double v, double a, double b) { return std::isfinite(v) && v > a && v < b; };
    // Much tighter than the tolerances of resancl_crea_placa: a value for something absent has to
    // be a true zero, which is why that function writes 0.0 itself.
    auto cero = [](double v) { return fabs(v) < 1e-12; };
    if (!en(r->ancho_x, 0.05, 1000.0) || !en(r->ancho_y, 0.05, 1000.0)) return "0.05 < ancho < 1000";
    if (!en(r->espesor, 0.0001, 0.2)) return ".0001 < espesor < .2";
    if (r->num_rig_paralelos_x > 3 || r->num_rig_paralelos_y > 3) return "num_rig_paralelos < 4";
    const bool rig = r->num_rig_paralelos_x > 0 || r->num_rig_paralelos_y > 0;
    const double h0 = r->altura_inicial_rigidizadores, h1 = r->altura_final_rigidizadores;
    if (rig) {
        if (!en(h0, 0.01, 2.0001)) return ".01 < altura_inicial_rigidizadores < 2.0001";
        // The final height may be 0, for a stiffener that runs out to nothing, or equal to h0, for
        // one of constant height.
        if (!en(h1, -0.000001, h0 + 0.0001)) return "altura_final_rigidizadores < altura_inicial + .0001";
    } else if (!cero(h0) || !cero(h1)) {
        return "sin rigidizadores: alturas 0";
    }
    if (r->num_rig_paralelos_x > 0) {
        // The thickness is also compared with h0, so this has to follow the block that validates
        // the heights.
        if (!en(r->espesor_rig_paralelos_x, 0.0001, 0.10001) || !(r->espesor_rig_paralelos_x < h0))
            return ".0001 < espesor_rig_paralelos_x < .10001";
    } else if (!cero(r->espesor_rig_paralelos_x)) {
        return "espesor_rig_paralelos_x == 0";
    }
    if (r->num_rig_paralelos_y > 0) {
        if (!en(r->espesor_rig_paralelos_y, 0.0001, 0.10001) || !(r->espesor_rig_paralelos_y < h0 + 0.0001))
            return ".0001 < espesor_rig_paralelos_y < .10001";
    } else if (!cero(r->espesor_rig_paralelos_y)) {
        return "espesor_rig_paralelos_y == 0";
    }
    const double e = r->espesor_rigidizador_borde, hb = r->altura_rigidizador_borde;
    // The anchorage length gets no other test than this one. The edge values must be finite before
    // the comparisons below can mean anything.
    if (!std::isfinite(e) || !std::isfinite(hb) || !std::isfinite(r->longitud_anclaje))
        return "valores finitos";
    if (e > 0.0001) {
        // An edge stiffener needs stiffeners in both directions to join, and may not rise above
        // their final height: with h1 = 0.1, a height of 0.1 passes and 0.12 is refused.
        if (!(e < 0.2001) || r->num_rig_paralelos_x < 1 || r->num_rig_paralelos_y < 1)
            return "rigidizador de borde con rigidizadores en ambas direcciones";
        if (!en(hb, 0.01, 2.001) || !(hb > e - 0.0001) || !(hb < h1 + 0.00001))
            return ".01 < altura_rigidizador_borde < altura_final + .00001";
    } else if (!cero(e) || !cero(hb)) {
        return "sin rigidizador de borde: 0";
    }
    // The bolts' diameter depends on the steel index kept in the plate data, so without p the
    // check ends here.
    if (p == NULL) return NULL;
    if (p->indice_acero_pernos >= num_aceros_pernos() ||
        r->indice_diametro_pernos >= acerolam_num_diametros_perno_anclaje(p->indice_acero_pernos))
        return "indice_diametro_pernos < num_diametros";
    // Half the diameter, turned from millimetres to metres in one factor: 20 mm gives 0.01.
    const double radio = acerolam_diametro_nominal_perno_anclaje_mm(p->indice_acero_pernos, r->indice_diametro_pernos) *
                         0.0005;
    if (!en(radio, 0.0005, 0.1)) return ".0005 < radio < .1";
    const uint32_t n = num_pernos(r);
    for (uint32_t i = 0; i < n; i++) {
        double x = 0.0, y = 0.0;
        arr_GetPunto2D(r->coord_pernos, i, &x, &y);
        // The whole circle has to lie inside, not just its centre. On a 0.4 plate with a radius of
        // 0.01, x = 0.189 reaches 0.199 and passes, while 0.195 reaches 0.205 and fails.
        if (!std::isfinite(x) || !std::isfinite(y) || !(x + radio < 0.5 * r->ancho_x) ||
            !(x - radio > -0.5 * r->ancho_x) || !(y + radio < 0.5 * r->ancho_y) || !(y - radio > -0.5 * r->ancho_y))
            return "perno dentro de la placa";
        // The bolt itself and its three mirror images about the axes. Each must match exactly one
        // bolt, so the first image also catches duplicates. A bolt on an axis is its own mirror
        // there and still counts once.
        const double sx[4] = {x, -x, x, -x}, sy[4] = {y, y, -y, -y};
        for (int k = 0; k < 4; k++) {
            uint32_t iguales = 0;
            for (uint32_t j = 0; j < n; j++) {
                double u = 0.0, v = 0.0;
                arr_GetPunto2D(r->coord_pernos, j, &u, &v);
                if (resancl_posicion2D_iguales(sx[k], sy[k], u, v)) iguales++;
            }
            if (iguales != 1) return "pernos simetricos respecto de ambos ejes";
        }
    }
    return NULL;
}

// Frees without checking any value, so it also suits records that broke an invariant;
// resancl_libera_placa asserts the sizes first.
void libera_placa(resplaca_t *r)
{
    if (r == NULL) return;
    if (r->coord_pernos != NULL) arr_Destruir(r->coord_pernos);
    mem_free(r);
}

// The result serves as a format string, so a catalogue text must have the same %s places, in the
// same order, as the default beside it.
const char *texto(uint16_t n, const char *defecto)
{
    const char *t = msg_texto(DATANCL_CATALOGO_PIEZAS, n);
    return t != NULL && *t != '\0' ? t : defecto;
}

// The bolt array as the basic library writes a point array, read with its
// count checked against the bytes left and the limit before anything else.
struct pernos_leidos_t {
    // A plain buffer with nothing to free, so a read that stops halfway leaves no array behind.
    uint32_t n;
    double xy[MAX_PERNOS][2];
};
void lee_pernos(FILE *f, pernos_leidos_t *pernos)
{
    const uint32_t n = bin_lee_ulong(f);
    const int64_t quedan = rest_bytes_restantes(f);
    // A point takes 16 bytes, two doubles. The product is made in 64 bits because a large 32-bit
    // count would wrap round and pass. A negative number of bytes left means it is not known, and
    // then only the limit applies.
    exige(n < MAX_PERNOS && (quedan < 0 || (uint64_t)n * 16u <= (uint64_t)quedan), f);
    pernos->n = n;
    for (uint32_t i = 0; i < n; i++) {
        unsigned char b[16];
        bin_lee_bytes(b, 16, f);
        // Copied byte by byte into the double, so the file must hold the machine's own
        // representation.
        memcpy(&pernos->xy[i][0], b, 8);
        memcpy(&pernos->xy[i][1], b + 8, 8);
        exige(std::isfinite(pernos->xy[i][0]) && std::isfinite(pernos->xy[i][1]), f);
    }
}

}  // namespace

// --- records ---

BOOL resancl_posicion2D_iguales(double x1, double y1, double x2, double y2)
{
    // The tolerance applies to each axis, not to the distance: points 0.0009 apart in both x and y
    // are equal although they are about 0.0013 apart.
    return fabs(x1 - x2) <= 0.001 && fabs(y1 - y2) <= 0.001 ? CIERTO : FALSO;
}

BOOL resancl_comprueba_placa(const placa_t *p, const resplaca_t *r)
{
    const char *fallo = fallo_placa(p, r);
    if (fallo == NULL) return CIERTO;
    // The condition is already known to be false at this point; the assertion serves to report the
    // text of the broken rule.
    ASERTO_TEXTO(fallo == NULL, fallo);
    return FALSO;
}

// The new record takes over the pernos array, which is freed with it, so the caller must not free
// it as well.
resplaca_t *resancl_crea_placa(const placa_t *p, double ax, double ay, double espesor, uint16_t nx, uint16_t ny,
                               double h0, double h1, double ex, double ey, uint16_t diametro, array_t *pernos,
                               double longitud_anclaje, double eb, double hb)
{
    resplaca_t *r = (resplaca_t *)mem_calloc(1, sizeof(resplaca_t));
    r->ancho_x = ax;
    r->ancho_y = ay;
    r->espesor = espesor;
    r->num_rig_paralelos_x = nx;
    r->num_rig_paralelos_y = ny;
    // Rounding remains below a millionth are let through and then replaced by exact zeros, as
    // fallo_placa would refuse anything above 1e-12.
    if (nx == 0 && ny == 0) {
        ASERTO(fabs(h0) < 0.000001 && fabs(h1) < 0.000001);
        h0 = h1 = 0.0;
    }
    r->altura_inicial_rigidizadores = h0;
    r->altura_final_rigidizadores = h1;
    // The same cleaning for each direction's thickness, by its own count: nx = 2 and ny = 0 keeps
    // ex and clears ey.
    if (nx == 0) {
        ASERTO(fabs(ex) < 0.00001);
        ex = 0.0;
    }
    if (ny == 0) {
        ASERTO(fabs(ey) < 0.00001);
        ey = 0.0;
    }
    r->espesor_rig_paralelos_x = ex;
    r->espesor_rig_paralelos_y = ey;
    r->indice_diametro_pernos = diametro;
    // A missing list becomes an empty one, so records made here have an array to count, copy and
    // write.
    r->coord_pernos = pernos != NULL ? pernos : arr_Crear(0, elem_PUNTO2D, 0);
    r->longitud_anclaje = longitud_anclaje;
    r->espesor_rigidizador_borde = eb;
    r->altura_rigidizador_borde = hb;
    // The result is not used: a record that breaks a rule is reported and still returned, so a
    // caller that needs a valid plate has to check it again.
    resancl_comprueba_placa(p, r);
    return r;
}

// A result holds either a plate or the code of a failed dimensioning, not both and not neither. It
// takes over the plate, which resancl_libera frees.
resancl_t *resancl_crea(int32_t error_dim, int32_t error_comprobacion, resplaca_t *placa)
{
    ASERTO(placa != NULL || error_dim != 0);
    ASERTO(placa == NULL || error_dim == 0);
    resancl_t *r = (resancl_t *)mem_calloc(1, sizeof(resancl_t));
    r->error_dim = error_dim;
    r->error_comprobacion = error_comprobacion;
    r->placa = placa;
    return r;
}

void resancl_libera_placa(const datancl_t *, resplaca_t *r)
{
    if (r == NULL) return;
    // The sizes are read before anything is freed, so a pointer to something other than a made
    // plate is likely to show up here.
    ASERTO(r->ancho_x > 0.05 && r->ancho_y > 0.05 && r->espesor > 0.0001);
    libera_placa(r);
}

void resancl_libera(const datancl_t *datos, resancl_t *r)
{
    if (r == NULL) return;
    ASERTO_PUNTERO(datos);
    // A result without a plate must explain itself with a dimensioning code, the same rule that
    // resancl_crea sets.
    if (r->placa != NULL)
        libera_placa(r->placa);
    else
        ASERTO(r->error_dim != 0);
    mem_free(r);
}

resplaca_t *resancl_copia_placa(const resplaca_t *r)
{
    ASERTO_PUNTERO(r);
    if (r == NULL) return NULL;
    resplaca_t *c = (resplaca_t *)mem_calloc(1, sizeof(resplaca_t));
    *c = *r;
    // The assignment above has also copied the pointer, so it is replaced at once; otherwise both
    // records would own one array and free it twice.
    c->coord_pernos = r->coord_pernos != NULL ? arr_Copiar(r->coord_pernos) : arr_Crear(0, elem_PUNTO2D, 0);
    return c;
}

resancl_t *resancl_copia(const resancl_t *r)
{
    if (r == NULL) return NULL;
    resancl_t *c = (resancl_t *)mem_calloc(1, sizeof(resancl_t));
    *c = *r;
    // The plate is copied in depth for the same reason: each result frees its own.
    c->placa = r->placa != NULL ? resancl_copia_placa(r->placa) : NULL;
    return c;
}

// Compares plates only. Two results without a plate are equal even when their error codes differ,
// and the check code plays no part either.
BOOL resancl_iguales(const resancl_t *a, const resancl_t *b)
{
    if (a == NULL && b == NULL) return CIERTO;
    if (a == NULL || b == NULL) return FALSO;
    if (a->placa == NULL && b->placa == NULL) return CIERTO;
    if (a->placa == NULL || b->placa == NULL) return FALSO;
    const resplaca_t *p = a->placa, *q = b->placa;
    const uint32_t n = num_pernos(p);
    // The bolt counts must agree before the loop below, which reads both arrays up to the first
    // one's count.
    if (p->indice_diametro_pernos != q->indice_diametro_pernos || p->num_rig_paralelos_x != q->num_rig_paralelos_x ||
        p->num_rig_paralelos_y != q->num_rig_paralelos_y || n != num_pernos(q))
        return FALSO;
    auto cerca = [](double u, double v) { return fabs(u - v) <= 0.0001; };
    if (!cerca(p->ancho_x, q->ancho_x) || !cerca(p->ancho_y, q->ancho_y) || !cerca(p->espesor, q->espesor) ||
        !cerca(p->longitud_anclaje, q->longitud_anclaje) ||
        !cerca(p->espesor_rigidizador_borde, q->espesor_rigidizador_borde) ||
        !cerca(p->altura_rigidizador_borde, q->altura_rigidizador_borde))
        return FALSO;
    // Stiffener values count only where there are stiffeners, so leftovers in an unused direction
    // do not make two plates different.
    if (p->num_rig_paralelos_x > 0 && !cerca(p->espesor_rig_paralelos_x, q->espesor_rig_paralelos_x)) return FALSO;
    if (p->num_rig_paralelos_y > 0 && !cerca(p->espesor_rig_paralelos_y, q->espesor_rig_paralelos_y)) return FALSO;
    if ((p->num_rig_paralelos_x > 0 || p->num_rig_paralelos_y > 0) &&
        (!cerca(p->altura_inicial_rigidizadores, q->altura_inicial_rigidizadores) ||
         !cerca(p->altura_final_rigidizadores, q->altura_final_rigidizadores)))
        return FALSO;
    // Bolts are compared by index, so the same positions listed in another order make the plates
    // different.
    for (uint32_t i = 0; i < n; i++) {
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
        arr_GetPunto2D(p->coord_pernos, i, &x1, &y1);
        arr_GetPunto2D(q->coord_pernos, i, &x2, &y2);
        if (!resancl_posicion2D_iguales(x1, y1, x2, y2)) return FALSO;
    }
    return CIERTO;
}

// --- the stored form ---

void resancl_graba(const datancl_t *datos, const resancl_t *r, FILE *f)
{
    // The order of writing is the format: resancl_lee_con_avisos reads this flag, the version,
    // both codes and the plate flag, and resancl_lee_placa the rest. A change here needs a new
    // version and a matching branch in the readers.
    bin_graba_bool(r != NULL ? CIERTO : FALSO, f);
    if (r == NULL) return;
    ASERTO(datos != NULL && datos->placa != NULL);
    const placa_t *p = datos != NULL ? datos->placa : NULL;
    bin_graba_byte(RESANCL_VERSION_ACTUAL, f);
    // The codes go out in 16 bits and come back unsigned, so only values from 0 to 65535 survive
    // the round trip.
    bin_graba_ushort((uint16_t)r->error_dim, f);
    bin_graba_ushort((uint16_t)r->error_comprobacion, f);
    const resplaca_t *q = r->placa;
    bin_graba_bool(q != NULL ? CIERTO : FALSO, f);
    if (q == NULL) {
        ASERTO(r->error_dim != 0);
        return;
    }
    // A broken rule is reported but the plate is written all the same, to keep the record complete
    // for the reader.
    resancl_comprueba_placa(p, q);
    bin_graba_double(q->ancho_x, f);
    bin_graba_double(q->ancho_y, f);
    bin_graba_double(q->espesor, f);
    bin_graba_ushort(q->indice_diametro_pernos, f);
    // The nominal diameter is stored beside its index so that the reader can tell when the index
    // has come to mean another bolt. An index outside the table stores 0.0, which will not match
    // on reading.
    const bool diametro = p != NULL && p->indice_acero_pernos < num_aceros_pernos() &&
                          q->indice_diametro_pernos < acerolam_num_diametros_perno_anclaje(p->indice_acero_pernos);
    bin_graba_double(
        diametro ? acerolam_diametro_nominal_perno_anclaje_mm(p->indice_acero_pernos, q->indice_diametro_pernos) : 0.0,
        f);
    // A missing list is written as an empty array, because the reader expects a count at this
    // place in any case.
    array_t *vacio = q->coord_pernos == NULL ? arr_Crear(0, elem_PUNTO2D, 0) : NULL;
    arr_GrabarPunto2D(q->coord_pernos != NULL ? q->coord_pernos : vacio, f);
    if (vacio != NULL) arr_Destruir(vacio);
    bin_graba_double(q->longitud_anclaje, f);
    bin_graba_ushort(q->num_rig_paralelos_x, f);
    bin_graba_ushort(q->num_rig_paralelos_y, f);
    // The counts go first because the reader uses them to decide which heights and thicknesses
    // follow. A plate with nx = 2 and ny = 0 stores both heights and a single thickness.
    if (q->num_rig_paralelos_x > 0 || q->num_rig_paralelos_y > 0) {
        bin_graba_double(q->altura_inicial_rigidizadores, f);
        bin_graba_double(q->altura_final_rigidizadores, f);
    }
    if (q->num_rig_paralelos_x > 0) bin_graba_double(q->espesor_rig_paralelos_x, f);
    if (q->num_rig_paralelos_y > 0) bin_graba_double(q->espesor_rig_paralelos_y, f);
    // These two are written even when there is no edge stiffener, as the current form has no flag
    // for them.
    bin_graba_double(q->espesor_rigidizador_borde, f);
    bin_graba_double(q->altura_rigidizador_borde, f);
}

// Reads all the fields before judging the plate, so the file stands just after the record even
// when the plate is dropped and NULL is returned. Versions up to 1 begin with a form number k, and
// versions up to 2 carry a copy of the plate data.
resplaca_t *resancl_lee_placa(const datancl_t *datos, FILE *f, uint8_t version)
{
    exige(version <= RESANCL_VERSION_ACTUAL, f);
    const placa_t *p = datos != NULL ? datos->placa : NULL;
    bool copia_igual = true;   // the old forms' copy of the plate data
    int k = 3;
    if (version <= 1) {
        k = bin_lee_ushort(f);
        exige(k >= 1 && k <= 3, f);
    }
    // read into a local record: a refused read leaves nothing made
    resplaca_t leida{};
    resplaca_t *r = &leida;
    pernos_leidos_t pernos;   // 16 kB on the stack, nothing shared
    const bool copia = version <= 2;
    if (copia) {
        const uint16_t norma = bin_lee_ushort(f);
        const uint16_t acero = bin_lee_ushort(f);
        const double fy = bin_lee_double(f);
        // copia_igual can only go from true to false. The index is tested before the yield limit
        // is looked up, and without plate data there is nothing to compare.
        if (p != NULL)
            copia_igual = copia_igual && norma == DatMater.normaAceroLam && acero == p->indice_acero_placa &&
                          acero < num_aceros_placa() &&
                          fabs(fy - acerolam_limite_elastico_kp_cm2(acero)) < 0.000001;
    }
    r->ancho_x = bin_lee_double(f);
    r->ancho_y = bin_lee_double(f);
    r->espesor = bin_lee_double(f);
    if (copia) {
        if (k == 3) {
            const uint16_t px = bin_lee_ushort(f), py = bin_lee_ushort(f);
            if (p != NULL) copia_igual = copia_igual && px == p->posicion_x_perfil && py == p->posicion_y_perfil;
        }
        const uint16_t disposicion = bin_lee_ushort(f);
        exige(disposicion <= DATANCL_PLACA_ELEVADA, f);
        // The distance is in the file only for a raised plate. For the others it counts as 0, so
        // the column's own distance must then be within 0.00001 of 0 for the copy to match.
        const double distancia = disposicion == DATANCL_PLACA_ELEVADA ? bin_lee_double(f) : 0.0;
        const uint16_t union_pernos = bin_lee_ushort(f);
        const uint16_t pernos = bin_lee_ushort(f);
        const double fy = bin_lee_double(f);
        if (p != NULL)
            copia_igual = copia_igual && disposicion == p->disposicion_placa &&
                          union_pernos == p->union_pernos_placa && pernos == p->indice_acero_pernos &&
                          fabs(distancia - p->distancia_superficie_cimentacion) < 0.00001 &&
                          pernos < num_aceros_pernos() &&
                          fabs(fy - acerolam_limite_elastico_perno_anclaje_kp_cm2(pernos)) < 0.0001;
    }
    r->indice_diametro_pernos = bin_lee_ushort(f);
    const double diametro = bin_lee_double(f);
    lee_pernos(f, &pernos);
    if (copia) {
        const uint16_t anclaje = bin_lee_ushort(f);
        if (p != NULL) copia_igual = copia_igual && anclaje == p->anclaje_pernos_hormigon;
    }
    r->longitud_anclaje = bin_lee_double(f);
    r->num_rig_paralelos_x = bin_lee_ushort(f);
    r->num_rig_paralelos_y = bin_lee_ushort(f);
    // Checked at once, because these counts decide which fields are read next; a wrong one would
    // put the rest of the record out of step.
    exige(r->num_rig_paralelos_x <= 3 && r->num_rig_paralelos_y <= 3, f);
    // Form 1 stores a length after each thickness. The record has no field for it, but it must be
    // read to stay in step with the file.
    const bool longitudes = copia && k == 1;
    if (r->num_rig_paralelos_x > 0 || r->num_rig_paralelos_y > 0) {
        r->altura_inicial_rigidizadores = bin_lee_double(f);
        r->altura_final_rigidizadores = bin_lee_double(f);
    }
    double longitud = 0.0;
    if (r->num_rig_paralelos_x > 0) {
        r->espesor_rig_paralelos_x = bin_lee_double(f);
        if (longitudes) longitud = bin_lee_double(f);
    }
    if (r->num_rig_paralelos_y > 0) {
        r->espesor_rig_paralelos_y = bin_lee_double(f);
        if (longitudes) longitud = bin_lee_double(f);
    }
    if (longitudes && !(longitud >= 0.0)) copia_igual = false;
    // Older forms say with a 1 whether the edge values follow; from version 3 on they are there in
    // every record.
    const bool borde = copia ? bin_lee_ushort(f) == 1 : true;
    if (borde) {
        r->espesor_rigidizador_borde = bin_lee_double(f);
        r->altura_rigidizador_borde = bin_lee_double(f);
    }
    const double campos[] = {r->ancho_x, r->ancho_y, r->espesor, diametro, r->longitud_anclaje,
                             r->altura_inicial_rigidizadores, r->altura_final_rigidizadores,
                             r->espesor_rig_paralelos_x, r->espesor_rig_paralelos_y, r->espesor_rigidizador_borde,
                             r->altura_rigidizador_borde};
    // A value that is not finite means a damaged file and ends the read, whereas a finite value
    // out of range only makes the plate be dropped further down.
    for (double v : campos) exige(std::isfinite(v), f);
    // The first allocation of the function, placed after the last exige, so that a refused read
    // has nothing to free.
    r->coord_pernos = arr_Crear(0, elem_PUNTO2D, 0);
    for (uint32_t i = 0; i < pernos.n; i++) arr_AnyadirPunto2D(r->coord_pernos, pernos.xy[i][0], pernos.xy[i][1]);
    // Read whole: a plate that no longer fits the column is dropped.
    bool valida = copia_igual && fallo_placa(p, r) == NULL;
    // fallo_placa has already confirmed both indices, so the lookup is valid. If the stored
    // diameter was 20 and the table now gives 22 for that index, the plate is dropped.
    if (valida && p != NULL)
        valida = fabs(diametro - acerolam_diametro_nominal_perno_anclaje_mm(p->indice_acero_pernos,
                                                                             r->indice_diametro_pernos)) < 0.00001;
    if (valida && p != NULL) {
        const uint32_t n = num_pernos(r);
        // Symmetry alone is not enough: a single bolt at the centre is its own mirror image and
        // passes fallo_placa, but not this test.
        valida = n >= 2 && n % 2 == 0;
    }
    if (!valida) {
        // Only the bolt array was allocated; the record itself is a local.
        arr_Destruir(r->coord_pernos);
        return NULL;
    }
    // Copying the local record hands the bolt array over to the new one, so it must not be freed
    // here.
    resplaca_t *nueva = (resplaca_t *)mem_calloc(1, sizeof(resplaca_t));
    *nueva = leida;
    return nueva;
}

// NULL has two meanings, told apart by descartados: FALSO when no result was stored, CIERTO when
// one was read and could not be kept. The flag is reset first, so it holds even when the function
// returns early.
resancl_t *resancl_lee_con_avisos(const datancl_t *datos, FILE *f, BOOL *descartados)
{
    if (descartados != NULL) *descartados = FALSO;
    if (!bin_lee_bool(f)) return NULL;
    const uint8_t version = bin_lee_byte(f);
    exige(version <= RESANCL_VERSION_ACTUAL, f);
    int32_t error_dim = bin_lee_ushort(f);
    // Version 0 has no check code; reading one would take the plate flag's bytes instead.
    const int32_t error_comprobacion = version >= 1 ? bin_lee_ushort(f) : 0;
    if (!bin_lee_bool(f)) {
        if (error_dim == 0) {   // no plate and no failure: nothing to keep
            if (descartados != NULL) *descartados = CIERTO;
            return NULL;
        }
        return resancl_crea(error_dim, error_comprobacion, NULL);
    }
    resplaca_t *placa = resancl_lee_placa(datos, f, version);
    // The plate is read even when there is no plate data to set it against, so that the file moves
    // past it; it is then released and reported as dropped.
    if (placa == NULL || datos == NULL || datos->placa == NULL) {
        libera_placa(placa);
        if (descartados != NULL) *descartados = CIERTO;
        return NULL;
    }
    // Up to version 3 the dimensioning code stored with a plate is ignored. Without this the next
    // test would drop such plates.
    if (version <= 3) error_dim = 0;
    if (error_dim != 0) {   // a plate with a failed dimensioning breaks the record
        libera_placa(placa);
        if (descartados != NULL) *descartados = CIERTO;
        return NULL;
    }
    return resancl_crea(error_dim, error_comprobacion, placa);
}

resancl_t *resancl_lee(const datancl_t *datos, FILE *f) { return resancl_lee_con_avisos(datos, f, NULL); }

// --- questions ---

BOOL resancl_hay_placa(const resancl_t *r) { return r != NULL && r->placa != NULL ? CIERTO : FALSO; }

// A NULL result is not an error here. A result is one when it has no plate or when its plate
// failed the check.
BOOL resancl_hay_error(const resancl_t *r)
{
    return r != NULL && (r->placa == NULL || r->error_comprobacion != 0) ? CIERTO : FALSO;
}

// The text of a result code, its number when it has none.
static const char *texto_codigo(int32_t c, int32_t primero, int32_t ultimo, const char *(*texto_de)(int), char *numero,
                                size_t tam)
{
    // The text function is called only for codes in its range; any other is printed as a number,
    // so code 15 in a range of 1 to 12 gives "15". The result may be the caller's buffer and lasts
    // no longer than it.
    if (c >= primero && c <= ultimo) return texto_de(c);
    snprintf(numero, tam, "%d", (int)c);
    return numero;
}

// Also changes the plate data it is given: the profile position chosen with the plate is written
// into placa, but only when a plate was found.
resplaca_t *resancl_placa_minima(placa_t *placa, int tipo_placa, const array_t *rect_perfil,
                                 const double *espesor_cimentacion)
{
    ASERTO(placa != NULL && rect_perfil != NULL);
    if (placa == NULL || rect_perfil == NULL) return NULL;
    int px = 0, py = 0;
    double ax = 0., ay = 0., t = 0., L = 0.;
    array_t *pernos = NULL;
    uint32_t diametro = 0;
    dimplaca_placa_minima(rect_perfil, tipo_placa, placa->indice_acero_placa, placa->indice_acero_pernos,
                          placa->anclaje_pernos_hormigon, espesor_cimentacion, &px, &py, &ax, &ay, &t, &pernos,
                          &diametro, &L);
    // No bolt array means that no plate was found, and placa is still as it came.
    if (pernos == NULL) return NULL;
    placa->posicion_x_perfil = px;
    placa->posicion_y_perfil = py;
    // The smallest plate has no stiffeners, hence the zeros. The bolt array passes to the new
    // record.
    return resancl_crea_placa(placa, ax, ay, t, 0, 0, 0., 0., 0., 0., (uint16_t)diametro, pernos, L, 0., 0.);
}

// Goes from the most serious case down, and the first two end it: no result, no plate, failed
// check. Only the last may give two warnings.
void resancl_avisa_errores(const char *ref, const descpiez_t *pieza, const miembro_metalico_t *piezamet,
                           BOOL seccion_inicial, const datancl_t *datos, const resancl_t *r, BOOL comprobar_cartelas)
{
    if (datos == NULL || !datos->calcular_placa) return;
    const char *nombre = ref != NULL ? ref : "";
    // Enough for any 32-bit code: the longest, -2147483648, takes 11 characters and the end mark.
    char codigo[16];
    if (r == NULL) {
        aviso_interno(texto(MENSAJE_SIN_RESULTADOS, "Pilar %s: la placa de anclaje no se ha dimensionado"), FALSO,
                      nombre);
        return;
    }
    if (r->placa == NULL) {
        ASERTO(r->error_dim != 0);
        aviso_interno(texto(MENSAJE_SIN_PLACA, "Pilar %s: no se ha podido dimensionar la placa de anclaje (%s)"),
                      FALSO, nombre, texto_codigo(r->error_dim, 1, 12, dimplaca_texto_error, codigo, sizeof codigo));
        return;
    }
    if (r->error_comprobacion == 0) return;
    // This warning comes on top of the failed check, not in its place, and needs a plate that
    // really has stiffeners.
    if (comprobar_cartelas && r->placa->altura_inicial_rigidizadores > 0.00001) {
        const miembro_metalico_t *m = datancl_piezamet(pieza, piezamet);
        double longitud = 0.0, posicion = 0.0;
        datancl_posicion_seccion(seccion_inicial, &longitud, &posicion);
        // Without a steel member the section cannot be examined, so the warning is left out.
        if (m != NULL && !pzmetopr_seccion_de_perfil_en_posicion(m, longitud, posicion))
            aviso_interno(texto(MENSAJE_CARTELAS, "Pilar %s: placa con rigidizadores en una secci\xa2n variable"),
                          FALSO, nombre);
    }
    aviso_interno(texto(MENSAJE_COMPROBACION, "Pilar %s: la placa de anclaje no cumple (%s)"), FALSO, nombre,
                  texto_codigo(r->error_comprobacion, 1, 24, complaca_texto_error, codigo, sizeof codigo));
}
