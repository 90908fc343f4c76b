// datancl.cpp - the base-plate data of a column (see datancl.h).
#define MODULO_FUENTE "datancl (ANCLAJE)"
#include "datancl.h"

#include <cmath>
#include <cstdarg>

#include "acerolam.h"
#include "anclaje.h"
#include "array.h"
#include "convers.h"
#include "datmater.h"
#include "descpiez.h"
#include "metalrec.h"
#include "piezas.h"
#include "pzmetcal.h"
#include "pzmetstr.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"

namespace {

const double ANCHO_ANCLAJE_EXTRA = 0.2;
const uint16_t MENSAJE_NORMA = 0;      // plate catalog: the code changed
const uint16_t MENSAJE_ANCHOS = 61;    // DESCPIEZ: anchorage widths grown

// profile types and member types the plate rules name
const uint16_t PERFIL_IL = 0, PERFIL_CL = 7, PERFIL_IA = 10, PERFIL_TL = 11, PERFIL_CA = 13, PERFIL_TIVS = 26,
               PERFIL_TSS = 29, PERFIL_ULTIMO = 33;
const uint16_t PIEZA_SIMPLE = 0, PIEZA_CON_CARTELAS = 1, PIEZA_CON_LOSA = 2;

// A list that is not loaded counts as 0 steels, so a test of the form index < count fails for any
// index and no lookup follows.
uint32_t num_aceros_placa(void)
{
    return DatMater.aceros_laminados != NULL ? arr_GetNumElementos(DatMater.aceros_laminados) : 0;
}
uint32_t num_aceros_pernos(void)
{
    return DatMater.aceros_pernos_anclaje != NULL ? arr_GetNumElementos(DatMater.aceros_pernos_anclaje) : 0;
}

BOOL kind_ok(uint16_t acero_pernos, int anclaje)
{
    // The range is tested before the compatibility call, so a kind outside the known ones is not
    // passed on. The bolt steel's index is not tested here: the caller must already know it to be
    // below num_aceros_pernos().
    if (anclaje < ANCLAJE_PROLONGACION_RECTA || anclaje > ANCLAJE_PATILLA_LISA) return FALSO;
    return anclaje_perno_compatible_con_anclaje(acerolam_tipo_perno_anclaje(acero_pernos), anclaje);
}

// A value the record cannot hold: the rest would be read out of step.
void exige(bool condicion, FILE *f)
{
    // The code after a call takes the condition as met and uses the values without testing them
    // again.
    if (!condicion) vio_error_lectura(f);
}
double lee_finito(FILE *f)
{
    const double v = bin_lee_double(f);
    exige(std::isfinite(v), f);
    return v;
}

// The loaded code's default steels and the bolt steel's default kind.
void aceros_por_defecto(placa_t *p)
{
    // The code and the indices are set together, because an index has meaning only within the
    // lists of its own code. Positions, bolt joint, disposition and distance are left alone, which
    // lets datancl_actualiza_norma call this on a plate already in use.
    p->norma_indices = DatMater.normaAceroLam;
    p->indice_acero_placa = DatMater.acero_laminado_defecto;
    p->indice_acero_pernos = DatMater.acero_pernos_anclaje_defecto;
    // The default kind is looked up by steel index, so the index is tested first.
    p->anclaje_pernos_hormigon = p->indice_acero_pernos < num_aceros_pernos()
                                     ? anclaje_tipo_anclaje_defecto(p->indice_acero_pernos)
                                     : ANCLAJE_PROLONGACION_RECTA;   // no steels loaded: checked by the caller
}

// Reads the fields in the order datancl_graba writes them, plus those of older versions: up to
// version 1 a leading u16 that must be 0, up to version 2 an optional maximum thickness after the
// distance. These are consumed though not kept, so that the later fields stay aligned. Values
// outside the plate's rules refuse the record; steels that no longer match are replaced by the
// defaults and noted in cambiada.
placa_t *lee_placa(FILE *f, uint8_t version, BOOL *cambiada)
{
    // everything is read before anything is made: a refused read leaves nothing
    if (version <= 1) exige(bin_lee_ushort(f) == 0, f);
    const uint16_t norma = bin_lee_ushort(f);
    const uint16_t acero_placa = bin_lee_ushort(f);
    // The yield limits are read without lee_finito on purpose of the flow below: one that is not
    // finite does not refuse the record, it makes the steels fall back to the defaults.
    const double fy_placa = bin_lee_double(f);
    const uint16_t acero_pernos = bin_lee_ushort(f);
    const double fy_pernos = bin_lee_double(f);
    // The initialisers of one declaration run from left to right, so px is read before py.
    const uint16_t px = bin_lee_ushort(f), py = bin_lee_ushort(f);
    const uint16_t anclaje = bin_lee_ushort(f);
    const uint16_t union_pernos = bin_lee_ushort(f);
    const uint16_t disposicion = bin_lee_ushort(f);
    const double distancia = bin_lee_double(f);
    if (version <= 2 && bin_lee_ushort(f) != 0) {
        const double espesor_maximo = bin_lee_double(f);   // dropped
        exige(std::isfinite(espesor_maximo) && espesor_maximo > 0.0, f);
    }
    // A resting plate must have a distance of practically 0, a raised one from 0.001 to 1.0: a
    // raised plate at 0.0005 is refused. These ranges match those of datancl_comprueba_placa and
    // have to change together with them, or a plate accepted there could be saved and then refused
    // on reading.
    const bool valores = px <= 2 && py <= 2 && anclaje <= ANCLAJE_PATILLA_LISA && union_pernos <= 1 &&
                         disposicion <= DATANCL_PLACA_ELEVADA && std::isfinite(distancia) &&
                         (disposicion == DATANCL_PLACA_APOYADA ? fabs(distancia) < 0.0001
                                                               : distancia >= 0.001 && distancia <= 1.0);
    exige(valores, f);
    placa_t *p = (placa_t *)mem_calloc(1, sizeof(placa_t));
    p->posicion_x_perfil = px;
    p->posicion_y_perfil = py;
    p->union_pernos_placa = union_pernos;
    p->disposicion_placa = disposicion;
    // A residue within the tolerance, such as 0.00005, becomes an exact 0 for a resting plate.
    p->distancia_superficie_cimentacion = disposicion == DATANCL_PLACA_APOYADA ? 0.0 : distancia;
    // The steels must be the ones the record was written with.
    const bool aceros = norma == DatMater.normaAceroLam && acero_placa < num_aceros_placa() &&
                        acero_pernos < num_aceros_pernos() && std::isfinite(fy_placa) && std::isfinite(fy_pernos) &&
                        fabs(fy_placa - acerolam_limite_elastico_kp_cm2(acero_placa)) < 0.0000001 &&
                        fabs(fy_pernos - acerolam_limite_elastico_perno_anclaje_kp_cm2(acero_pernos)) < 0.0000001;
    // The stored yield limits tell whether an index still names the same steel. If index 3 was
    // written with 2600 and the loaded list now has 2750 there, the difference is far above
    // 0.0000001 and the steels are not kept. The index tests come earlier in the && chain than the
    // lookups, so a foreign index is not looked up.
    if (aceros) {
        p->norma_indices = norma;
        p->indice_acero_placa = acero_placa;
        p->indice_acero_pernos = acero_pernos;
        p->anclaje_pernos_hormigon = anclaje;
        // An anchorage kind that does not suit the bolts costs just the kind: both steels stay,
        // the bolt steel's default kind is taken and the caller is told through cambiada.
        if (!kind_ok(acero_pernos, anclaje)) {
            p->anclaje_pernos_hormigon = anclaje_tipo_anclaje_defecto(acero_pernos);
            if (cambiada != NULL) *cambiada = CIERTO;
        }
    } else {
        // One steel that differs is enough to replace both, and the anchorage kind with them.
        // Position, joint, disposition and distance remain as read.
        aceros_por_defecto(p);
        if (cambiada != NULL) *cambiada = CIERTO;
    }
    return p;
}

bool ancho_valido(double a) { return std::isfinite(a) && a > 0.01 && a < 100.0; }

void avisa(const char *catalogo, uint16_t n, const char *defecto, ...)
{
    const char *t = msg_texto(catalogo, n);
    // The catalog's text and defecto receive the same arguments, so both must use the same
    // conversions in the same order.
    if (t == NULL || *t == '\0') t = defecto;
    va_list args;
    // va_start needs the last named parameter, so defecto has to stay just before the ellipsis.
    va_start(args, defecto);
    aviso_interno_pars(t, FALSO, FALSO, args);
    va_end(args);
}

}  // namespace

// --- creation, checks and release ---

BOOL datancl_comprueba_placa(const placa_t *p)
{
    ASERTO_PUNTERO(p);
    if (p == NULL) return FALSO;
    BOOL bien = CIERTO;
    // Notes a failure and goes on, so that one call reports all the rules a plate breaks and not
    // just the first.
    auto exige_aserto = [&](bool c, const char *texto) {
        if (!c) {
            ASERTO_TEXTO(c, texto);
            bien = FALSO;
        }
    };
    // Indices hold for the loaded code alone: after a change of code a plate fails here until
    // datancl_actualiza_norma has given it the new default steels.
    exige_aserto(p->norma_indices == DatMater.normaAceroLam, "norma_indices == DatMater.normaAceroLam");
    exige_aserto(p->indice_acero_placa < num_aceros_placa(), "indice_acero_placa < num_aceros_laminados");
    exige_aserto(p->indice_acero_pernos < num_aceros_pernos(), "indice_acero_pernos < num_aceros_pernos");
    exige_aserto(p->posicion_x_perfil >= 0 && p->posicion_x_perfil <= 2, "posicion_x_perfil 0..2");
    exige_aserto(p->posicion_y_perfil >= 0 && p->posicion_y_perfil <= 2, "posicion_y_perfil 0..2");
    // The index is tested again because exige_aserto does not stop at a failure, and kind_ok would
    // look up a steel past the end of the list. A bad bolt index is therefore reported twice.
    exige_aserto(p->indice_acero_pernos < num_aceros_pernos() &&
                     kind_ok(p->indice_acero_pernos, p->anclaje_pernos_hormigon),
                 "anclaje_perno_compatible_con_anclaje(tipo_perno, anclaje_pernos_hormigon)");
    exige_aserto(p->union_pernos_placa == 0 || p->union_pernos_placa == 1, "union_pernos_placa 0..1");
    if (p->disposicion_placa == DATANCL_PLACA_APOYADA) {
        exige_aserto(fabs(p->distancia_superficie_cimentacion) < 0.0001,
                     "fabs(distancia_superficie_cimentacion) < .0001");
    } else if (p->disposicion_placa == DATANCL_PLACA_ELEVADA) {
        exige_aserto(p->distancia_superficie_cimentacion >= 0.001 && p->distancia_superficie_cimentacion <= 1.0,
                     "distancia_superficie_cimentacion en [.001, 1]");
    } else {
        ERROR_INTERNO();
        bien = FALSO;
    }
    return bien;
}

// Returns NULL for a plate that breaks a rule. Test the result before handing it to datancl_crea,
// which takes a null plate to mean that anchorage widths are wanted.
placa_t *datancl_crea_placa(uint16_t acero_placa, uint16_t acero_pernos, int px, int py, int anclaje, int union_pernos,
                            int disposicion, double distancia)
{
    placa_t *p = (placa_t *)mem_calloc(1, sizeof(placa_t));
    p->norma_indices = DatMater.normaAceroLam;
    p->indice_acero_placa = acero_placa;
    p->indice_acero_pernos = acero_pernos;
    p->posicion_x_perfil = px;
    p->posicion_y_perfil = py;
    p->anclaje_pernos_hormigon = anclaje;
    p->union_pernos_placa = union_pernos;
    p->disposicion_placa = disposicion;
    p->distancia_superficie_cimentacion = distancia;
    if (!datancl_comprueba_placa(p)) {   // refused: an incompatible kind is never kept
        mem_free(p);
        return NULL;
    }
    return p;
}

placa_t *datancl_crea_placa_por_defecto(void)
{
    placa_t *p = (placa_t *)mem_calloc(1, sizeof(placa_t));
    // Sets the code, the steels and the anchorage kind; positions, bolt joint, disposition and
    // distance keep the zeros of mem_calloc.
    aceros_por_defecto(p);
    return p;
}

datancl_anclaje_t *datancl_crea_anchos(BOOL por_defecto, double ax, double ay)
{
    datancl_anclaje_t *a = (datancl_anclaje_t *)mem_calloc(1, sizeof(datancl_anclaje_t));
    a->anchos_por_defecto = por_defecto ? CIERTO : FALSO;
    // Default widths are kept as 0, not as computed numbers. datancl_iguales compares the widths
    // even when both records use the defaults, so the zeros are what makes two such records equal.
    if (por_defecto) {
        ASERTO(fabs(ax) < 0.00001 && fabs(ay) < 0.00001);
    } else {
        ASERTO(ancho_valido(ax) && ancho_valido(ay));
        a->ancho_x_anclaje = ax;
        a->ancho_y_anclaje = ay;
    }
    return a;
}

datancl_t *datancl_crea(placa_t *placa, BOOL por_defecto, double ax, double ay)
{
    // The record takes over placa, and datancl_libera frees it. One of placa and anclaje is set
    // and calcular_placa tells which; with a plate, the width arguments have to be neutral (FALSO,
    // 0, 0).
    datancl_t *d = (datancl_t *)mem_calloc(1, sizeof(datancl_t));
    if (placa != NULL) {
        ASERTO(!por_defecto && fabs(ax) < 0.000001 && fabs(ay) < 0.000001);
        d->calcular_placa = CIERTO;
        d->placa = placa;
    } else {
        d->calcular_placa = FALSO;
        d->anclaje = datancl_crea_anchos(por_defecto, ax, ay);
    }
    return d;
}

datancl_t *datancl_crea_por_defecto(const descpiez_t *pieza)
{
    if (pieza != NULL) {
        const int tipo = descpiez_tipo(pieza);
        // For concrete, NULL is the regular answer: such a column carries no data of this kind. An
        // unknown type also gets NULL, but is reported. Without a piece the default widths are
        // returned.
        if (tipo == DESCPIEZ_HORMIGON_RECTANGULAR || tipo == DESCPIEZ_HORMIGON_CIRCULAR) return NULL;
        if (tipo != DESCPIEZ_METALICA && tipo != DESCPIEZ_GENERICA) {
            ERROR_INTERNO();
            return NULL;
        }
    }
    return datancl_crea(NULL, CIERTO, 0.0, 0.0);
}

void datancl_libera_placa(placa_t *placa)
{
    if (placa == NULL) return;
    mem_free(placa);
}

void datancl_libera_anchos(datancl_anclaje_t *anclaje)
{
    if (anclaje != NULL) mem_free(anclaje);
}

void datancl_libera(datancl_t *d)
{
    if (d == NULL) return;
    // The member that calcular_placa does not select should be NULL. Both are released anyway, so
    // a record that breaks the rule does not leak.
    ASERTO(d->calcular_placa ? d->anclaje == NULL : d->placa == NULL);
    datancl_libera_placa(d->placa);
    datancl_libera_anchos(d->anclaje);
    mem_free(d);
}

// --- copy and comparison ---

placa_t *datancl_copia_placa(const placa_t *placa)
{
    ASERTO_PUNTERO(placa);
    // A null plate is answered with a default one, whereas datancl_copia answers a null record
    // with NULL.
    if (placa == NULL) return datancl_crea_placa_por_defecto();
    placa_t *c = (placa_t *)mem_calloc(1, sizeof(placa_t));
    *c = *placa;
    c->norma_indices = DatMater.normaAceroLam;
    return c;
}

datancl_t *datancl_copia(const datancl_t *d)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) return NULL;
    datancl_t *c = (datancl_t *)mem_calloc(1, sizeof(datancl_t));
    c->calcular_placa = d->calcular_placa;
    // Plate and widths are duplicated, not shared, so that both records can be released
    // independently.
    if (d->placa != NULL) c->placa = datancl_copia_placa(d->placa);
    if (d->anclaje != NULL) {
        c->anclaje = (datancl_anclaje_t *)mem_calloc(1, sizeof(datancl_anclaje_t));
        *c->anclaje = *d->anclaje;
    }
    return c;
}

BOOL datancl_iguales(const datancl_t *a, const datancl_t *b)
{
    if (a == NULL && b == NULL) return CIERTO;
    if (a == NULL || b == NULL) return FALSO;
    // Compared as truth values, because a BOOL may hold a non-zero value other than CIERTO.
    if ((a->calcular_placa != FALSO) != (b->calcular_placa != FALSO)) return FALSO;
    if (a->calcular_placa) {
        const placa_t *p = a->placa, *q = b->placa;
        // At least one pointer is null at this point, so p == q holds just when both are.
        if (p == NULL || q == NULL) return p == q ? CIERTO : FALSO;
        if (p->indice_acero_placa != q->indice_acero_placa || p->indice_acero_pernos != q->indice_acero_pernos ||
            p->posicion_x_perfil != q->posicion_x_perfil || p->posicion_y_perfil != q->posicion_y_perfil ||
            p->anclaje_pernos_hormigon != q->anclaje_pernos_hormigon ||
            p->union_pernos_placa != q->union_pernos_placa || p->disposicion_placa != q->disposicion_placa)
            return FALSO;
        // The dispositions are already known to be equal, so testing p's is enough. For raised
        // plates 0.05 and 0.05005 count as the same distance; for resting ones the distance is
        // ignored.
        if (p->disposicion_placa == DATANCL_PLACA_ELEVADA &&
            fabs(p->distancia_superficie_cimentacion - q->distancia_superficie_cimentacion) > 0.0001)
            return FALSO;
        return CIERTO;
    }
    const datancl_anclaje_t *x = a->anclaje, *y = b->anclaje;
    if (x == NULL || y == NULL) return x == y ? CIERTO : FALSO;
    if ((x->anchos_por_defecto != FALSO) != (y->anchos_por_defecto != FALSO)) return FALSO;
    return fabs(x->ancho_x_anclaje - y->ancho_x_anclaje) <= 0.000001 &&
                   fabs(x->ancho_y_anclaje - y->ancho_y_anclaje) <= 0.000001
               ? CIERTO
               : FALSO;
}

// --- the stored form ---

void datancl_graba(const datancl_t *d, FILE *f)
{
    ASERTO_PUNTERO(d);
    // The stored flag follows what can be written, not calcular_placa alone: a null record, or one
    // that asks for a plate it does not have, is saved as default widths and reads back as such.
    const BOOL con_placa = d != NULL && d->calcular_placa && d->placa != NULL ? CIERTO : FALSO;
    bin_graba_byte(DATANCL_VERSION_DATOS, f);
    bin_graba_bool(con_placa, f);
    if (con_placa) {
        const placa_t *p = d->placa;
        // The check reports, it does not prevent the write.
        datancl_comprueba_placa(p);
        const bool placa_ok = p->indice_acero_placa < num_aceros_placa();
        const bool pernos_ok = p->indice_acero_pernos < num_aceros_pernos();
        bin_graba_ushort((uint16_t)p->norma_indices, f);
        bin_graba_ushort(p->indice_acero_placa, f);
        // With an index outside the list the limit is written as 0.0 and not left out, which keeps
        // the layout. On reading, an index still outside the loaded list leads to the default
        // steels.
        bin_graba_double(placa_ok ? acerolam_limite_elastico_kp_cm2(p->indice_acero_placa) : 0.0, f);
        bin_graba_ushort(p->indice_acero_pernos, f);
        bin_graba_double(pernos_ok ? acerolam_limite_elastico_perno_anclaje_kp_cm2(p->indice_acero_pernos) : 0.0, f);
        bin_graba_ushort((uint16_t)p->posicion_x_perfil, f);
        bin_graba_ushort((uint16_t)p->posicion_y_perfil, f);
        bin_graba_ushort((uint16_t)p->anclaje_pernos_hormigon, f);
        bin_graba_ushort((uint16_t)p->union_pernos_placa, f);
        bin_graba_ushort((uint16_t)p->disposicion_placa, f);
        bin_graba_double(p->distancia_superficie_cimentacion, f);
        return;
    }
    const datancl_anclaje_t *a = d != NULL ? d->anclaje : NULL;
    ASERTO_PUNTERO(a);
    // Missing widths count as default ones, so a is known not to be null in the branch that writes
    // the two numbers. For default widths nothing follows the flag.
    const BOOL por_defecto = a == NULL || a->anchos_por_defecto ? CIERTO : FALSO;
    bin_graba_bool(por_defecto, f);
    if (por_defecto) {
        ASERTO(a == NULL || (fabs(a->ancho_x_anclaje) < 0.001 && fabs(a->ancho_y_anclaje) < 0.001));
    } else {
        ASERTO(a->ancho_x_anclaje > 0.01 && a->ancho_y_anclaje > 0.01);
        bin_graba_double(a->ancho_x_anclaje, f);
        bin_graba_double(a->ancho_y_anclaje, f);
    }
}

placa_t *datancl_lee_placa(FILE *f, uint8_t version)
{
    // A version newer than this code knows is refused before any field is read, as its layout is
    // unknown.
    exige(version <= DATANCL_VERSION_DATOS, f);
    // The NULL means that this caller is not told when the steels or the anchorage kind were
    // replaced.
    return lee_placa(f, version, NULL);
}

datancl_t *datancl_lee_con_avisos(FILE *f, BOOL *cambiados)
{
    // Cleared before reading, because lee_placa sets it on a change and does not touch it
    // otherwise.
    if (cambiados != NULL) *cambiados = FALSO;
    const uint8_t version = bin_lee_byte(f);
    exige(version <= DATANCL_VERSION_DATOS, f);
    const BOOL calcular = bin_lee_bool(f);
    // The plate passes straight into the new record, which owns it from then on.
    if (calcular) return datancl_crea(lee_placa(f, version, cambiados), FALSO, 0.0, 0.0);
    // Version 0 has no flag for default widths: its two widths follow at once, so the flag is
    // taken as FALSO without reading anything.
    const BOOL por_defecto = version >= 1 ? bin_lee_bool(f) : FALSO;
    if (por_defecto) return datancl_crea(NULL, CIERTO, 0.0, 0.0);
    // Read in separate statements since C++ does not fix the order in which the arguments of a
    // call are evaluated; inside the datancl_crea call the two widths could be swapped.
    const double ax = lee_finito(f);
    const double ay = lee_finito(f);
    exige(ancho_valido(ax) && ancho_valido(ay), f);
    return datancl_crea(NULL, FALSO, ax, ay);
}

datancl_t *datancl_lee(FILE *f) { return datancl_lee_con_avisos(f, NULL); }

// --- questions about a column's piece ---

BOOL datancl_calcular_placa(const datancl_t *d) { return d != NULL && d->calcular_placa ? CIERTO : FALSO; }

const miembro_metalico_t *datancl_piezamet(const descpiez_t *pieza, const miembro_metalico_t *piezamet)
{
    // A member given explicitly goes before the piece's own, so the questions below can be asked
    // about another member than the one the piece holds.
    if (piezamet != NULL) return piezamet;
    return pieza != NULL ? descpiez_piezamet(pieza) : NULL;
}

BOOL datancl_admite_placa_anclaje(const descpiez_t *pieza, const miembro_metalico_t *piezamet)
{
    ASERTO_PUNTERO(pieza);
    if (pieza == NULL) return FALSO;
    const int tipo = descpiez_tipo(pieza);
    // With an explicit member the piece's type is asserted but does not decide; the answer comes
    // from the member's profile and type.
    if (piezamet != NULL) {
        ASERTO(tipo == DESCPIEZ_METALICA);
    } else if (tipo == DESCPIEZ_HORMIGON_RECTANGULAR || tipo == DESCPIEZ_HORMIGON_CIRCULAR ||
               tipo == DESCPIEZ_GENERICA) {
        // A generic piece is a plain refusal, not an error: it can still have anchorage widths,
        // which datancl_crea_por_defecto gives it.
        return FALSO;
    } else if (tipo != DESCPIEZ_METALICA) {
        ERROR_INTERNO();
        return FALSO;
    }
    const miembro_metalico_t *m = datancl_piezamet(pieza, piezamet);
    ASERTO(m != NULL && m->perfil != NULL);
    if (m == NULL || m->perfil == NULL) return FALSO;
    const uint16_t perfil = m->perfil->tipo_perfil, t = m->tipo_pieza;
    // Known combinations without a plate return FALSO silently, unforeseen ones are reported as
    // well. For PERFIL_IL, type 5 is a quiet refusal while type 4 reaches ERROR_INTERNO. A new
    // member type therefore has to be added to the cases of the profiles that can have it.
    switch (perfil) {
    case PERFIL_IL:
        if (t == PIEZA_SIMPLE || t == PIEZA_CON_CARTELAS || t == 14) return CIERTO;
        if (t == PIEZA_CON_LOSA || t == 3 || t == 5 || t == 6) return FALSO;
        ERROR_INTERNO();
        return FALSO;
    case PERFIL_CL: return CIERTO;
    case PERFIL_IA:
        if (t == PIEZA_SIMPLE) return CIERTO;
        ASERTO(t == PIEZA_CON_LOSA);
        return FALSO;
    case PERFIL_TL:
    case PERFIL_CA:
    case PERFIL_TIVS:
    case PERFIL_TSS:
        ASERTO(t == PIEZA_SIMPLE);
        return t == PIEZA_SIMPLE ? CIERTO : FALSO;
    default:
        // Profiles up to PERFIL_ULTIMO that have no case, such as 12, get a quiet FALSO; 34 would
        // be reported as unknown.
        if (perfil > PERFIL_ULTIMO) ERROR_INTERNO();
        return FALSO;
    }
}

double datancl_ancho_anclaje_por_defecto(double ancho_perfil)
{
    ASERTO(ancho_perfil > -0.0001);
    // The extra is the total for the axis, not an amount per side: a profile 0.30 wide gets 0.50.
    return ancho_perfil + ANCHO_ANCLAJE_EXTRA;
}

void datancl_posicion_seccion(BOOL seccion_inicial, double *longitud_pieza, double *posicion)
{
    ASERTO(longitud_pieza != NULL && posicion != NULL);
    // The section is taken on a piece of fixed length METALREC_LONGITUD_PIEZA, at 0.0 for the
    // initial section and at the full length for the final one. Length and position belong
    // together and must come from the same call.
    if (longitud_pieza != NULL) *longitud_pieza = METALREC_LONGITUD_PIEZA;
    if (posicion != NULL) *posicion = seccion_inicial ? 0.0 : METALREC_LONGITUD_PIEZA;
}

void datancl_dimensiones_perfil(const descpiez_t *pieza, const miembro_metalico_t *piezamet, const array_t *series,
                                BOOL seccion_inicial, double *ax, double *ay, double *dx, double *dy)
{
    // Results are gathered in locals that start at 0, so the outputs have a defined value even
    // when no branch can compute them. An output that is not wanted may be NULL, as
    // datancl_actualiza does with dx and dy.
    double bx = 0.0, by = 0.0, ox = 0.0, oy = 0.0;
    double longitud = 0.0, posicion = 0.0;
    datancl_posicion_seccion(seccion_inicial, &longitud, &posicion);
    ASERTO_PUNTERO(pieza);
    const int tipo = pieza != NULL ? descpiez_tipo(pieza) : -1;
    // An explicit member takes the metal path whatever the piece's type.
    if (pieza != NULL && (tipo == DESCPIEZ_METALICA || piezamet != NULL)) {
        const miembro_metalico_t *m = datancl_piezamet(pieza, piezamet);
        ASERTO_PUNTERO(m);
        if (m != NULL) pzmetcal_propiedades_en_posicion(m, series, FALSO, &longitud, posicion, &ox, &oy, &bx, &by);
    } else if (tipo == DESCPIEZ_HORMIGON_RECTANGULAR || tipo == DESCPIEZ_HORMIGON_CIRCULAR ||
               tipo == DESCPIEZ_GENERICA) {
        ASERTO(!descpiez_traspuesta(pieza));
        descpiez_propiedades(pieza, series, &longitud, posicion, NULL, NULL, NULL, NULL, &ox, &oy, &bx, &by);
    } else if (pieza != NULL) {
        ERROR_INTERNO();
    }
    if (ax != NULL) *ax = bx;
    if (ay != NULL) *ay = by;
    if (dx != NULL) *dx = ox;
    if (dy != NULL) *dy = oy;
}

int datancl_tipo_placa(const descpiez_t *pieza, const miembro_metalico_t *piezamet, BOOL seccion_inicial,
                       const array_t *series)
{
    const BOOL admite = datancl_admite_placa_anclaje(pieza, piezamet);
    ASERTO(admite);
    // -1 marks a piece that admits no plate; ask datancl_admite_placa_anclaje first, as arriving
    // here with such a piece is also reported.
    if (!admite) return -1;
    return tipoancl_tipo_placa(datancl_piezamet(pieza, piezamet), series, seccion_inicial);
}

array_t *datancl_rectangulos_perfil(const descpiez_t *pieza, const miembro_metalico_t *piezamet,
                                    BOOL seccion_inicial, const array_t *series)
{
    const BOOL admite = datancl_admite_placa_anclaje(pieza, piezamet);
    ASERTO(admite);
    // A refused piece yields an empty array and not NULL, so a loop over the result simply does
    // nothing.
    if (!admite) return arr_Crear(0, elem_PUNTERO, 0);
    return metalrec_rectangulos_perfil(datancl_piezamet(pieza, piezamet), series, seccion_inicial);
}

// --- keeping the data in step ---

void datancl_actualiza(const descpiez_t *pieza, const miembro_metalico_t *piezamet, const array_t *series,
                       BOOL seccion_inicial, datancl_t **datos)
{
    // Brings *datos into line with the piece after a change. The record may be created, altered in
    // place or freed, so the caller has to use *datos again afterwards and keep no pointer to its
    // former plate or widths.
    ASERTO(pieza != NULL && datos != NULL);
    if (pieza == NULL || datos == NULL) return;
    const int tipo = descpiez_tipo(pieza);
    if (tipo == DESCPIEZ_HORMIGON_RECTANGULAR || tipo == DESCPIEZ_HORMIGON_CIRCULAR) {
        // datancl_libera accepts NULL, so a concrete column without data passes through too. The
        // pointer is then cleared so that nobody uses the freed record.
        datancl_libera(*datos);
        *datos = NULL;
        return;
    }
    if (tipo != DESCPIEZ_METALICA && tipo != DESCPIEZ_GENERICA) {
        ERROR_INTERNO();
        return;
    }
    if (*datos == NULL) {
        *datos = datancl_crea_por_defecto(pieza);
        return;
    }
    datancl_t *d = *datos;
    double ax = 0.0, ay = 0.0;
    datancl_dimensiones_perfil(pieza, piezamet, series, seccion_inicial, &ax, &ay, NULL, NULL);
    const BOOL admite = datancl_admite_placa_anclaje(pieza, piezamet);
    if (d->calcular_placa) {
        if (admite) return;
        // The profile no longer admits a plate, so its data is given up for default widths.
        // Pointer and flag change along with the release, which keeps the rule datancl_libera
        // asserts: without calcular_placa, placa is NULL.
        datancl_libera_placa(d->placa);
        d->placa = NULL;
        d->calcular_placa = FALSO;
        d->anclaje = datancl_crea_anchos(CIERTO, 0.0, 0.0);
        return;
    }
    datancl_anclaje_t *a = d->anclaje;
    ASERTO_PUNTERO(a);
    if (a == NULL) {
        d->anclaje = datancl_crea_anchos(CIERTO, 0.0, 0.0);
        return;
    }
    // Default widths hold no numbers of their own, so there is nothing to enlarge.
    if (a->anchos_por_defecto) return;
    ASERTO(a->ancho_x_anclaje > 0.001 && a->ancho_x_anclaje < 100.0 && a->ancho_y_anclaje > 0.001 &&
           a->ancho_y_anclaje < 100.0);
    bool cambiado = false;
    // Widths grow but do not shrink, and the comparison is with the bare profile. A stored 0.40
    // under a profile of 0.45 becomes 0.45 + 0.2 = 0.65; under one of 0.30 it stays 0.40, though
    // the default would be 0.50. The axes are judged separately.
    if (a->ancho_x_anclaje < ax) {
        a->ancho_x_anclaje = datancl_ancho_anclaje_por_defecto(ax);
        cambiado = true;
    }
    if (a->ancho_y_anclaje < ay) {
        a->ancho_y_anclaje = datancl_ancho_anclaje_por_defecto(ay);
        cambiado = true;
    }
    // One message covers both axes and gives both widths, even if just one grew. The catalog's
    // text has to accept two doubles and then a string.
    if (cambiado)
        avisa(DATANCL_CATALOGO_PIEZAS, MENSAJE_ANCHOS, "Anchos de la zona de anclaje ampliados a %g x %g %s",
              conv_convierte(1, CNV_DIMENSION_MM, a->ancho_x_anclaje),
              conv_convierte(1, CNV_DIMENSION_MM, a->ancho_y_anclaje), conv_texto_unidad(CNV_DIMENSION_MM));
}

BOOL datancl_actualiza_norma(datancl_t *d, BOOL *avisado)
{
    if (d == NULL || !d->calcular_placa || d->placa == NULL) return FALSO;
    // aceros_por_defecto stamps the plate with the loaded code, so a second call on the same plate
    // ends here and returns FALSO.
    if (d->placa->norma_indices == DatMater.normaAceroLam) return FALSO;
    aceros_por_defecto(d->placa);
    // The caller can pass the same flag for many columns and get a single message for all of them.
    // A null avisado changes the steels without a message; the return value still tells of the
    // change.
    if (avisado != NULL && !*avisado) {
        *avisado = CIERTO;
        avisa(ANCLAJE_CATALOGO, MENSAJE_NORMA,
              "Se ha cambiado la norma de acero laminado: las placas de anclaje toman los aceros por defecto");
    }
    return CIERTO;
}
