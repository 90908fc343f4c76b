// lstmedpl.cpp - the column measurement (lstmedpl.h).
#define MODULO_FUENTE "lstmedpl (VU2DAV)"
#include "lstmedpl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "convers.h"
#include "cotas.h"
#include "acerolam.h"
#include "contpant.h"
#include "datmater.h"
#include "dimpilmt.h"
#include "geoobra.h"
#include "obranom.h"
#include "pzmetstr.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkmsg.h"
#include "velkstr.h"

#define ENTPIL2 "/usr/VELK/Q8W/ENTPIL2"
#define NO_DISPONIBLE "Opci\xA2n no disponible en esta versi\xA2n"
// Tonnes per cubic metre, so the weight formulas below carry an extra factor of 1000 to give
// kilograms, merged there with the change from centimetres where lengths are in cm.
#define LSTMEDPL_DENSIDAD 7.85        // t/m3, the measurement tables' default
#define LSTMEDPL_MERMA_DEFECTO 10.0   // %
#define LSTMEDPL_PI 3.141592653589793

static const char *E(uint16_t n) { return msg_texto(ENTPIL2, n); }

static lstmedpl_servicios_t s_servicios;

// The table is copied, so the caller's struct need not outlive the call. NULL empties every slot,
// and an empty agrupa_pilares or crea_barras makes the collection return FALSO, which the listing
// answers with NO_DISPONIBLE.
void lstmedpl_registra_servicios(const lstmedpl_servicios_t *servicios)
{
    s_servicios = servicios != NULL ? *servicios : lstmedpl_servicios_t{};
}

/* ---------------------------------------------------------------- state */

namespace {

// Bars of one element, not of the whole group: numero is multiplied by the item's numpil only when
// totals are made. longitud is in cm and codigo is packed as lstmedpl_codigo does.
struct mpl_arm_t {
    uint16_t tipoarmado, numero, codigo, longitud;
};

// A group of equal columns or walls, filed under the floor where its last stretch ends. Its
// measures are for one element and refs names all numpil of them.
struct mpl_item_t {
    BOOL es_pilar = CIERTO;
    uint16_t numpil = 0;
    std::vector<std::string> refs;
    std::vector<std::string> dims;
    double encofrado = 0.0, volumen = 0.0;   // of one element
    std::vector<mpl_arm_t> arm;
};

// Copying this struct copies only the pointer, so after a vector of entries is copied just one of
// the two vectors may free the members. recoge_grupo clears its own lists for that reason.
struct mpl_perfil_entrada_t {
    int tipo;                       // 0 cold-formed, 1 rolled or built-up
    miembro_metalico_t *miembro;    // own copy
    double longitud;                // m, over the numpil elements
};

struct mpl_item_metal_t {
    uint16_t numpil = 0;
    std::vector<std::string> refs;
    std::vector<mpl_perfil_entrada_t> perfiles;
};

struct mpl_planta_t {
    std::vector<mpl_item_t> pilares, pantallas;
    std::vector<mpl_item_metal_t> metal;
};

// Weight in kg and length in m over all elements of the floor's items, before any waste is added;
// peso_merma applies that when a figure is shown or summed.
struct mpl_total_barra_t {
    double peso, longitud;
    uint16_t codigo, tipoarmado;
};

// The collection only sizes these records. They are filled while the floor rows are written, or by
// lstmedpl_resumen_plantas when nothing is written, so one collected job must go through just one
// of the two paths, and once.
struct mpl_resumen_t {
    double encofrado = 0.0, volumen = 0.0, peso_perfiles = 0.0;
    std::vector<mpl_total_barra_t> barras;
};

// One entry per distinct bar area rather than per code: codigo and nombre are those of the first
// bar met with that area, and they stand for the others in the summaries.
struct mpl_acero_usado_t {
    std::string nombre;
    double area;
    uint16_t codigo;
};

struct mpl_resumen_perfil_t {
    int tipo;
    miembro_metalico_t *miembro;
    double longitud, peso;
};

// The single working state, shared by collection, floor tables and summaries.
// lstmedpl_recoge_datos rebuilds it and lstmedpl_libera empties it, so two measurements cannot run
// at the same time. merma is a factor: 10 % of waste is held as 1.10.
struct mpl_estado_t {
    std::vector<mpl_planta_t> plantas;
    std::vector<mpl_resumen_t> resumen;
    std::vector<mpl_acero_usado_t> aceros;
    std::vector<mpl_resumen_perfil_t> perfiles;
    double merma = 1.0 + LSTMEDPL_MERMA_DEFECTO / 100.0;
    BOOL hay_hormigon = FALSO, hay_acero = FALSO;
    obra_t *obra = NULL;
};

mpl_estado_t s_m;

}   // namespace

// The floor entries and the job's profile totals each hold a separate copy of a member, so both
// lists are freed in full. The assignment at the end then drops the stale pointers, which makes a
// second call harmless.
static void lstmedpl_libera(void)
{
    for (mpl_planta_t &p : s_m.plantas)
        for (mpl_item_metal_t &it : p.metal)
            for (mpl_perfil_entrada_t &e : it.perfiles) pzmetstr_libera(e.miembro);
    for (mpl_resumen_perfil_t &r : s_m.perfiles) pzmetstr_libera(r.miembro);
    s_m = mpl_estado_t{};
}

// Packs the steel index in the high four bits and the bar number in the low four: steel 2 with bar
// 5 gives 0x25, that is 37. Both must stay below 16 or they would not fit their half.
uint16_t lstmedpl_codigo(uint16_t indAcero, uint16_t numAcero)
{
    ASERTO(indAcero < 16 && numAcero < 16);
    return (uint16_t)(((indAcero & 0xF) << 4) | (numAcero & 0xF));
}

// Unpacks what lstmedpl_codigo packed. The result can be NULL, which acero_usado turns into an
// area of 0 and an empty name.
static const diametro_t *diametro_codigo(uint16_t codigo)
{
    return dmater_diametro_acero((uint16_t)(codigo >> 4), (uint16_t)(codigo & 0xF));
}

// The entry of the bar sizes met for a code (added when first met).
static const mpl_acero_usado_t &acero_usado(uint16_t codigo)
{
    const diametro_t *d = diametro_codigo(codigo);
    const double area = d != NULL ? d->area_m2 : 0.0;
    // Areas within 1e-6 m2 (1 mm2) count as the same size, so equal diameters of two steels share
    // one entry and are added together in the summaries. Codes with no diameter all meet in the
    // entry of area 0 and weigh nothing.
    for (const mpl_acero_usado_t &a : s_m.aceros)
        if (fabs(a.area - area) <= 1e-6) return a;
    s_m.aceros.push_back({d != NULL && d->nombre != NULL ? d->nombre : "", area, codigo});
    // The reference points into the vector and a later call that adds a size may move it. Callers
    // therefore read the field they need at once and do not keep the reference.
    return s_m.aceros.back();
}

double lstmedpl_peso_barras(uint16_t numero, uint16_t longitud_cm, uint16_t codigo)
{
    const double e = (double)numero * longitud_cm;
    // Bars times cm times m2 needs 1/100 for the metres and 1000 for the kilograms, hence the 10.
    // Four bars of 300 cm and 0.000201 m2 give 1200 * 0.000201 * 78.5 = 18.934, rounded to 18.93
    // kg.
    return mag_redondea_multiplo(e * acero_usado(codigo).area * LSTMEDPL_DENSIDAD * 10.0, 0.01);
}

// The floor's bar total of (code, kind) gains weight and length.
static void suma_resumen(uint16_t planta, uint16_t codigo, uint16_t tipoarmado, double peso, double longitud)
{
    // Floors are numbered from 1 while the vector starts at 0, so planta must lie between 1 and
    // the job's floor count.
    mpl_resumen_t &r = s_m.resumen[planta - 1];
    for (mpl_total_barra_t &t : r.barras)
        if (t.codigo == codigo && t.tipoarmado == tipoarmado) {
            t.peso += peso;
            t.longitud += longitud;
            return;
        }
    r.barras.push_back({peso, longitud, codigo, tipoarmado});
}

// Adds an item's bars to the floor's totals without writing rows; lstmedpl_filas_item does the
// same sums as it writes. The weight of one element is rounded first and then multiplied, so both
// paths give the same totals.
static void suma_barras_item(uint16_t planta, const mpl_item_t &it)
{
    for (const mpl_arm_t &a : it.arm) {
        const double peso = lstmedpl_peso_barras(a.numero, a.longitud, a.codigo);
        // The representative code from acero_usado is stored, not the bar's own. The job summary
        // looks totals up by that code and would miss bars filed under another one. The division
        // by 100 turns cm into m.
        suma_resumen(planta, acero_usado(a.codigo).codigo, a.tipoarmado, it.numpil * peso,
                     it.numpil * (double)a.numero * a.longitud / 100.0);
    }
}

// Without the area service every profile has area 0, so lengths are still listed but all profile
// weights come out as 0. It reads the job from s_m, so the collection must have set it.
static double area_perfil(const miembro_metalico_t *m)
{
    return s_servicios.area_miembro != NULL ? s_servicios.area_miembro(m, s_m.obra->datosRes.series_perfiles) : 0.0;
}

static double peso_perfil(const mpl_perfil_entrada_t &e)
{
    // The factors make length * area * 7850, kilograms for an area in m2, rounded to whole
    // kilograms: 6 m of 0.00285 m2 give 134.235, so 134. The length already covers all elements,
    // so the rounding is done once for the group.
    return mag_redondea_multiplo(e.longitud * 10.0 * area_perfil(e.miembro) * 100.0 * LSTMEDPL_DENSIDAD, 1.0);
}

/* ---------------------------------------------------------------- collection */

static const char *referencia(const obra_t *obra, const pildib_grupo_t *g, uint16_t i)
{
    // The group stores indices into the job's columns or its used walls, and es_pilar tells which
    // of the two tables they refer to.
    const uint16_t k = g->indice[i];
    return g->es_pilar ? obra->pilar[k].ref : obra->pantallas->geoUsada[k].pantUsada.ref;
}

// The piece of column k at job floor r (its first floor's at the start).
static const descpiez_t *pieza_pilar(const obra_t *obra, uint16_t k, uint16_t r)
{
    const pilar_t *p = &obra->pilar[k];
    // The column's own floor 0 is job floor primeraPlanta + 1. With primeraPlanta 2, floor 5 gives
    // f = 2, and floors 2 and below give 0. The next line holds floors above the top at the last
    // piece, so the column needs at least one floor.
    uint16_t f = r > p->primeraPlanta ? (uint16_t)(r - p->primeraPlanta - 1) : 0;
    if (f >= p->numPlantas) f = (uint16_t)(p->numPlantas - 1);
    return p->planta[f].pieza;
}

// When the material service is missing the member counts as rolled, so the profile still gets a
// kind and is listed.
static int tipo_material(const miembro_metalico_t *m)
{
    const dimpilmt_servicios_t *s = dimpilmt_servicios();
    return s != NULL && s->tipo_material != NULL ? s->tipo_material(m) : DATMATER_LAMINADO;
}

// Stretches that carry the same profile and kind share one entry whose length grows. A new entry
// takes its own copy of the member, which belongs to lista until the entry is handed to an item or
// freed.
static void anyade_perfil(std::vector<mpl_perfil_entrada_t> &lista, int tipo, const miembro_metalico_t *m, double longitud)
{
    for (mpl_perfil_entrada_t &e : lista)
        if (e.tipo == tipo && pzmetstr_piezamet_iguales(e.miembro, m)) {
            e.longitud += longitud;
            return;
        }
    lista.push_back({tipo, pzmetstr_copia(m, s_m.obra->datosRes.series_perfiles), longitud});
}

static void dimensiones_pantalla(obra_t *obra, uint16_t k, uint16_t r, mpl_item_t &it, double *perimetro, double *area)
{
    const geoUsada_t *u = &obra->pantallas->geoUsada[k];
    const geo_t *t = &obra->pantallas->geoTipo[u->geoTipo];
    const pantalla_t *pd = geo_pantalla(t);
    // Signed on purpose: a floor at or below the wall's start gives a negative index, which the
    // tests below catch. Job floor primeraPlanta + 1 gives 0.
    const int indice = (int)r - 1 - (int)pd->primeraPlanta;
    for (uint16_t s = 0; s < t->SegBase.numero; s++) {
        const cota_seg_t *seg = &t->SegBase.lista[s];
        double x1, y1, x2, y2;
        cota_xy_ref(seg->origen, &t->PunBase, &x1, &y1);
        cota_xy_ref(seg->extremo, &t->PunBase, &x2, &y2);
        const anchos_t *a = (const anchos_t *)seg->datos;
        double ancho = 0.0;
        // The widths to the left and right of the segment's line are added and divided by 1000 to
        // give metres: 150 and 150 make 0.30. Without width data for this floor the segment is
        // listed with width 0.
        if (a != NULL && indice >= 0 && indice < a->numPlantas)
            ancho = (a->anchoIzq[indice] + a->anchoDer[indice]) / 1000.0;
        char *d = cad_formato(E(1048), hypot(x2 - x1, y2 - y1), ancho);
        ASERTO_TEXTO(d[0] != '\0', "strlen(texto) > 0");
        it.dims.push_back(d);
        cad_libera(d);
    }
    // Perimeter and area are asked for the whole wall, not summed from the segments above, which
    // only supply one dimension text each. A negative index falls back to the wall's first floor.
    ip_perimetro_superficie(obra, k, (uint16_t)(indice >= 0 ? indice : 0), perimetro, area);
}

// Reduces eight bar types to three kinds. The kind decides the weight column of the floor table
// and the block of the summary. An unknown type is reported and then counted as vertical, so its
// weight is not lost.
static uint16_t tipo_armado(uint16_t tipo)
{
    if (tipo == 0 || tipo == 5 || tipo == 6) return MPL_ARM_VERTICAL;
    if (tipo >= 1 && tipo <= 4) return MPL_ARM_HORIZONTAL;
    if (tipo == 7) return MPL_ARM_ARRANQUES;
    ERROR_INTERNO();
    return MPL_ARM_VERTICAL;
}

// Measures one group in two steps: it walks the stretches to gather bars and profiles, then turns
// them into a steel item, a bar item or both, filed under floor r. The first element stands for
// the whole group in section, angle and piece.
static void recoge_grupo(obra_t *obra, const pildib_grupo_t *g, uint16_t r)
{
    double L = 0.0;
    for (uint16_t t = 0; t < g->numTramos; t++)
        for (uint16_t f = 0; f <= g->tramo[t].plfin - g->tramo[t].plinic; f++)
            L += g->tramo[t].z_arriba[f] - g->tramo[t].z_abajo[f];
    const uint16_t k0 = g->indice[0];
    const double angulo = g->es_pilar ? obra->pilar[k0].giro : obra->pantallas->geoUsada[k0].pantUsada.giro;
    // Only crea_barras and agrupa_pilares are tested before this point. Whoever registers them
    // must also register the services for vertical bars, horizontal bars, the bar table and
    // freeing the list, since they are called without a test.
    pildib_barras_t *lista = s_servicios.crea_barras();
    std::vector<mpl_perfil_entrada_t> conformados, laminados;
    for (uint16_t t = 0; t < g->numTramos; t++) {
        const pildib_tramo_t *tr = &g->tramo[t];
        // Vertical bars are asked for in every stretch, steel ones included, while horizontal bars
        // are asked for only where the stretch has no steel piece. This is how a steel column can
        // still end up with a bar item.
        s_servicios.barras_verticales(lista, obra, g, t, angulo);
        const descpiez_t *pz = g->es_pilar ? pieza_pilar(obra, k0, tr->plfin) : NULL;
        if (pz != NULL && descpiez_tipo(pz) == DESCPIEZ_METALICA) {
            const miembro_metalico_t *m = descpiez_piezamet(pz);
            const int mat = tipo_material(m);
            // The profile runs from the bottom of the stretch's first floor to the top of its
            // last, gaps included. The floors of 0 to 2.7 and 3.0 to 5.7 give 5.7 m here, against
            // 5.4 m in L.
            const double h = tr->z_arriba[tr->plfin - tr->plinic] - tr->z_abajo[0];
            if (mat == DATMATER_CONFORMADO) anyade_perfil(conformados, 0, m, h * g->numpil_o_pant);
            else if (mat == DATMATER_LAMINADO || mat == DATMATER_ARMADO)
                anyade_perfil(laminados, 1, m, h * g->numpil_o_pant);
            else ERROR_INTERNO();
        } else {
            s_servicios.barras_horizontales(lista, obra, g, t, angulo);
        }
    }
    uint32_t nb = 0;
    lstmedpl_barra_t *tabla = s_servicios.tabla_barras(lista, &nb);
    mpl_planta_t &pl = s_m.plantas[r - 1];
    // The piece at floor r, where the group ends, decides whether the group gets a steel item; for
    // walls pieza stays NULL.
    const descpiez_t *pieza = g->es_pilar ? pieza_pilar(obra, k0, r) : NULL;
    if (pieza != NULL && descpiez_tipo(pieza) == DESCPIEZ_METALICA) {
        s_m.hay_acero = CIERTO;
        mpl_item_metal_t im;
        im.numpil = g->numpil_o_pant;
        for (uint16_t i = 0; i < g->numpil_o_pant; i++) im.refs.push_back(referencia(obra, g, i));
        // Cold-formed entries go first and rolled ones after them. The item takes over the member
        // pointers, so both local lists are cleared; otherwise the loops below would free members
        // the item still uses.
        im.perfiles = conformados;
        im.perfiles.insert(im.perfiles.end(), laminados.begin(), laminados.end());
        conformados.clear();
        laminados.clear();
        pl.metal.push_back(std::move(im));
    }
    // Frees the copies that no item took over. After a steel item both lists are empty and these
    // loops do nothing.
    for (mpl_perfil_entrada_t &e : conformados) pzmetstr_libera(e.miembro);
    for (mpl_perfil_entrada_t &e : laminados) pzmetstr_libera(e.miembro);
    if (nb > 0) {
        s_m.hay_hormigon = CIERTO;
        mpl_item_t it;
        it.es_pilar = g->es_pilar;
        it.numpil = g->numpil_o_pant;
        for (uint16_t i = 0; i < g->numpil_o_pant; i++) it.refs.push_back(referencia(obra, g, i));
        double perimetro = 0.0, area = 0.0;
        if (g->es_pilar) {
            const int tp = descpiez_tipo(pieza);
            if (tp == DESCPIEZ_HORMIGON_RECTANGULAR) {
                const double x = descpiez_hdim_x(pieza), y = descpiez_hdim_y(pieza);
                char *d = cad_formato(E(1048), x, y);
                it.dims.push_back(d);
                cad_libera(d);
                perimetro = 2.0 * (x + y);
                area = x * y;
            } else if (tp == DESCPIEZ_HORMIGON_CIRCULAR) {
                const double d = descpiez_hdiam(pieza);
                char *t = cad_formato(E(1047), d);
                it.dims.push_back(t);
                cad_libera(t);
                perimetro = d * LSTMEDPL_PI;
                area = d * (d * LSTMEDPL_PI) / 4.0;
            } else if (tp == DESCPIEZ_METALICA) {
                // A steel piece with bars has no concrete section, so perimeter and area stay 0.
                // The empty text still counts as one dimension line, and the row writer needs it
                // to print the formwork and volume cells.
                it.dims.push_back("");
            } else {
                ERROR_INTERNO();
            }
        } else {
            dimensiones_pantalla(obra, k0, r, it, &perimetro, &area);
        }
        // Section figures of one element times the concrete height: 0.30 by 0.40 has perimeter
        // 1.40 and area 0.12, so with L = 5.4 the item gets 7.56 m2 of formwork and 0.648 m3 of
        // concrete.
        it.encofrado = perimetro * L;
        it.volumen = area * L;
        for (uint32_t b = 0; b < nb; b++) {
            const lstmedpl_barra_t &ba = tabla[b];
            ASERTO_TEXTO(ba.numero > 0, "numero > 0");
            // The three partial lengths of a bar are added into its full length in cm, which must
            // fit 16 bits.
            const mpl_arm_t a = {tipo_armado(ba.tipo), ba.numero, ba.codigo,
                             (uint16_t)(ba.longitud[0] + ba.longitud[1] + ba.longitud[2])};
            // Called only to register the bar size. The bar summary is skipped while the list of
            // sizes is empty, so each size has to be known from the collection on.
            acero_usado(a.codigo);
            BOOL unida = FALSO;
            // Bars with the same kind, code and length become one line with their numbers added: 4
            // and 4 give 8. The list never holds two equal lines, so at most one matches and the
            // loop needs no early exit.
            for (mpl_arm_t &x : it.arm)
                if (x.tipoarmado == a.tipoarmado && x.codigo == a.codigo && x.longitud == a.longitud) {
                    x.numero = (uint16_t)(x.numero + a.numero);
                    unida = CIERTO;
                }
            if (!unida) it.arm.push_back(a);
        }
        (g->es_pilar ? pl.pilares : pl.pantallas).push_back(std::move(it));
    }
    // The table is released with mem_free and the bar list through its own service. Nothing kept
    // in the item points into either of them.
    mem_free(tabla);
    s_servicios.libera_barras(lista);
}

// FALSO when the grouping is not there.
static BOOL lstmedpl_recoge_datos(obra_t *obra, int modo_batch)
{
    // Whatever an earlier run left is released first. The job pointer is set right after, because
    // copying members and finding areas read the profile series through it.
    lstmedpl_libera();
    s_m.obra = obra;
    if (s_servicios.agrupa_pilares == NULL || s_servicios.crea_barras == NULL) return FALSO;
    prec_pon_precision(1e-6);
    const double p = s_servicios.merma_pilares != NULL ? s_servicios.merma_pilares() : LSTMEDPL_MERMA_DEFECTO;
    s_m.merma = 1.0 + p / 100.0;
    // Sized before the return for a job without floors, so callers can index both vectors by floor
    // after any CIERTO.
    s_m.plantas.resize(obra->numPlantas);
    s_m.resumen.resize(obra->numPlantas);
    if (obra->numPlantas == 0) return CIERTO;
    uint16_t num = 0;
    pildib_grupo_t *grupos = NULL;
    // Groups are asked for over all floors, from 1 to the last. Each is then collected at the
    // single floor where its last stretch ends, so it is measured once, and a group without
    // stretches is left out.
    s_servicios.agrupa_pilares(&num, &grupos, obra, 1, obra->numPlantas, modo_batch);
    for (uint16_t r = 1; r <= obra->numPlantas; r++)
        for (uint16_t g = 0; g < num; g++)
            if (grupos[g].numTramos > 0 && grupos[g].tramo[grupos[g].numTramos - 1].plfin == r)
                recoge_grupo(obra, &grupos[g], r);
    // References and dimension texts have been copied as strings and members as own copies, so the
    // groups can go here. The service is optional.
    if (s_servicios.libera_grupos != NULL) s_servicios.libera_grupos(num, grupos);
    return CIERTO;
}

/* ---------------------------------------------------------------- writing */

void lstmedpl_texto_valor(double valor, int decimales, char texto[32])
{
    // A negative measure is reported and shown as 0, and the listing goes on.
    if (valor < 0.0) {
        ERROR_INTERNO();
        valor = 0.0;
    }
    // Large values drop their decimals to keep the text eight characters wide: 12345.6 becomes "
    // 12346", while 7.256 with two decimals becomes "    7.26". Any decimales other than 1 is
    // treated as 2.
    if (valor > 9999.9) snprintf(texto, 32, "%8ld", (long)mag_redondea_multiplo(valor, 1.0));
    else if (decimales == 1) snprintf(texto, 32, "%8.1f", mag_redondea_multiplo(valor, 0.1));
    else snprintf(texto, 32, "%8.2f", mag_redondea_multiplo(valor, 0.01));
}

static void valor(listado_t *l, uint16_t fila, uint16_t col, uint16_t linea, double v, int dec)
{
    char t[32];
    lstmedpl_texto_valor(v, dec, t);
    vlist_celda_texto(l, VELKLIST_DERECHA, fila, col, linea, t);
}

static std::string linea_referencias(const std::vector<std::string> &refs, size_t linea)
{
    std::string s;
    for (size_t k = 3 * linea; k < 3 * linea + 3; k++) {
        char b[64];
        snprintf(b, sizeof b, "%5s ", k < refs.size() ? refs[k].c_str() : "");
        s += b;
    }
    return s;
}

static const char *nombre_acero(const material_t &m)
{
    return m.indice < DatMater.numAceros ? DatMater.acero[m.indice].nombre : "";
}

static void texto_aceros(listado_t *l, const obra_t *obra, const std::string &resto)
{
    // When bars and ties use the same steel index a single line names it; otherwise each gets its
    // own. resto, the part that depends on the table, follows after a blank line.
    if (obra->acero_barras_pilares.indice == obra->acero_estr_pilares.indice)
        vlist_tabla_linea_printf(l, "%s:%s\n \n%s", E(1504), nombre_acero(obra->acero_barras_pilares), resto.c_str());
    else
        vlist_tabla_linea_printf(l, "%s:%s\n%s:%s\n \n%s", E(1507), nombre_acero(obra->acero_barras_pilares), E(1505),
                                 nombre_acero(obra->acero_estr_pilares), resto.c_str());
}

static const char *nombre_acero_perfil(const obra_t *obra, BOOL conformado)
{
    // The two kinds of profile steel live in different tables, so the same index means different
    // steels. An index past the end of its table gives an empty name.
    const material_t &m = conformado ? obra->acero_perfiles_conf_pilares : obra->acero_perfiles_lam_pilares;
    if (conformado) return m.indice < DatMater.numAcerosPerfilConf ? DatMater.aceroPerfilConf[m.indice].nombre : "";
    return m.indice < acerolam_num_aceros() ? acerolam_nombre(m.indice) : "";
}

static void celda2(listado_t *l, uint16_t col, uint16_t texto, const char *unidad)
{
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, col, 0, E(texto));
    if (unidad != NULL) vlist_celda_texto(l, VELKLIST_CENTRO, 0, col, 1, unidad);
}

// Writes the heading and column titles of four tables: 0 a floor's bars, 1 the job's bars, 2 a
// floor's profiles, 3 the job's profiles. Types 0 and 2 need a real floor number, and the
// summaries pass 0.
static void lstmedpl_cabecera_tabla(listado_t *l, obra_t *obra, int tipo, uint16_t planta)
{
    // Both branches yield a new text, so the single release at the end is right for either.
    char *nombre = planta > 0 ? obra_nombre_planta(obra, planta) : cad_duplica("");
    if (tipo == 0) {
        const material_t &h = obra->planta[planta - 1].horm_pilares_y_pantallas;
        char *resto = cad_formato("%s %3d:%s       %s:%s", E(962), (int)planta, nombre, E(476),
                                  h.indice < DatMater.numHorms ? DatMater.hormigon[h.indice].nombre : "");
        texto_aceros(l, obra, resto);
        cad_libera(resto);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 0, 1, E(853));
        celda2(l, 1, 1382, "m");
        celda2(l, 2, 510, "m2");
        celda2(l, 3, 512, "m3");
        celda2(l, 4, 509, NULL);
        celda2(l, 5, 231, NULL);
        celda2(l, 6, 449, "cm.");
        celda2(l, 7, 1506, "cm.");
        celda2(l, 8, 357, "Kg.");
        celda2(l, 9, 358, "Kg.");
    } else if (tipo == 1) {
        // The waste is shown only when there is some: a factor of 1.10 prints as (+10%). The
        // weights of this table carry that waste, unlike those of the floor tables.
        char *resto = s_m.merma > 1.0 ? cad_formato("%s (+%2.0f%%)", E(1294), (s_m.merma - 1.0) * 100.0)
                                      : cad_formato("%s", E(1294));
        texto_aceros(l, obra, resto);
        cad_libera(resto);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 0, 0, E(962));
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 1, 0, E(1295));
        celda2(l, 2, 509, NULL);
        celda2(l, 3, 449, "(m)");
        celda2(l, 4, 450, "(Kg)");
        celda2(l, 5, 510, "m2");
        celda2(l, 6, 512, "m3");
    } else if (tipo == 2) {
        vlist_tabla_linea_printf(l, "%s %s\n%s %s\n \n%s %3d %s", E(1526), nombre_acero_perfil(obra, CIERTO), E(1527),
                                 nombre_acero_perfil(obra, FALSO), E(962), (int)planta, nombre);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 0, 0, E(853));
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 1, 0, E(448));
        celda2(l, 2, 449, NULL);
        celda2(l, 3, 450, NULL);
    } else {
        vlist_tabla_linea_printf(l, "%s %s\n%s %s\n \n%s", E(1526), nombre_acero_perfil(obra, CIERTO), E(1527),
                                 nombre_acero_perfil(obra, FALSO), E(1294));
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 0, 0, E(1295));
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 1, 0, E(448));
        celda2(l, 2, 449, "(m)");
        celda2(l, 3, 450, "(Kg)");
    }
    cad_libera(nombre);
}

namespace {
struct mpl_totales_t {
    double encofrado = 0.0, volumen = 0.0, vertical = 0.0, estribos = 0.0;
};
}   // namespace

// The columns match those of the floor's bar table: 2 formwork, 3 concrete, 8 vertical weight, 9
// tie weight. The same helper serves a group's total and the floor's total.
static void lstmedpl_fila_totales(listado_t *l, uint16_t fila, uint16_t linea, const mpl_totales_t &t)
{
    valor(l, fila, 2, linea, t.encofrado, 1);
    valor(l, fila, 3, linea, t.volumen, 2);
    valor(l, fila, 8, linea, t.vertical, 2);
    valor(l, fila, 9, linea, t.estribos, 2);
}

static void lstmedpl_filas_item(listado_t *l, const mpl_item_t &it, uint16_t planta, uint16_t *fila, uint16_t *linea)
{
    ASERTO(fila != NULL && linea != NULL);
    mpl_resumen_t &r = s_m.resumen[planta - 1];
    // Enough lines for the longest of the three lists. Seven elements need (7 + 2) / 3 = 3
    // reference lines, so with five bar lines and one dimension text the item takes five.
    const size_t n = std::max({(size_t)(it.numpil + 2) / 3, it.arm.size(), it.dims.size()});
    mpl_totales_t t;
    for (size_t i = 0; i < n; i++) {
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, *fila, 0, *linea, linea_referencias(it.refs, i).c_str());
        if (i < it.dims.size()) {
            vlist_celda_texto(l, VELKLIST_DERECHA, *fila, 1, *linea, it.dims[i].c_str());
            // Formwork and concrete belong to the whole item, so they are printed and added to the
            // floor only on the first line; a wall with several segments would otherwise count
            // them once per segment.
            if (i == 0) {
                valor(l, *fila, 2, *linea, it.encofrado, 1);
                valor(l, *fila, 3, *linea, it.volumen, 2);
                r.encofrado += it.numpil * it.encofrado;
                r.volumen += it.numpil * it.volumen;
            }
        }
        if (i < it.arm.size()) {
            const mpl_arm_t &a = it.arm[i];
            const double peso = lstmedpl_peso_barras(a.numero, a.longitud, a.codigo);
            vlist_celda_texto(l, VELKLIST_IZQUIERDA, *fila, 4, *linea, acero_usado(a.codigo).nombre.c_str());
            vlist_celda_numero(l, VELKLIST_DERECHA, *fila, 5, *linea, a.numero, 0);
            vlist_celda_numero(l, VELKLIST_DERECHA, *fila, 6, *linea, a.longitud, 0);
            vlist_celda_numero(l, VELKLIST_DERECHA, *fila, 7, *linea, (double)a.numero * a.longitud, 0);
            // Printed for one element. Only horizontal bars go in column 9; starter bars share
            // column 8 with the vertical ones.
            valor(l, *fila, a.tipoarmado == MPL_ARM_HORIZONTAL ? 9 : 8, *linea, peso, 2);
            const double total = mag_redondea_multiplo(it.numpil * peso, 0.01);
            (a.tipoarmado == MPL_ARM_HORIZONTAL ? t.estribos : t.vertical) += total;
            suma_resumen(planta, acero_usado(a.codigo).codigo, a.tipoarmado, it.numpil * peso,
                         it.numpil * (double)a.numero * a.longitud / 100.0);
        }
        // A column's lines stack inside one table row, while a wall moves to a new row for each
        // line. The closing code below therefore advances the row again for a lone column but not
        // for a lone wall.
        if (it.es_pilar) (*linea)++;
        else (*fila)++;
    }
    // A group of several elements ends with a line giving its count and the totals over all of
    // them. For a lone element the lines above already are the total.
    if (it.numpil > 1) {
        vlist_celda_printf(l, VELKLIST_IZQUIERDA, *fila, 0, *linea, "  (x%d)", (int)it.numpil);
        t.encofrado = it.numpil * it.encofrado;
        t.volumen = it.numpil * it.volumen;
        lstmedpl_fila_totales(l, *fila, *linea, t);
        (*fila)++;
        *linea = 0;
    } else if (it.es_pilar) {
        (*fila)++;
        *linea = 0;
    }
}

// Each entry is rounded to 0.1 kg before it is added. Starter bars are not horizontal and so fall
// in the vertical sum.
static double pesos_planta(const mpl_resumen_t &r, BOOL estribos)
{
    double s = 0.0;
    for (const mpl_total_barra_t &t : r.barras)
        if ((t.tipoarmado == MPL_ARM_HORIZONTAL) == (estribos != FALSO)) s += mag_redondea_multiplo(t.peso, 0.1);
    return s;
}

// Has to come after all the floor's items have been written, because writing them is what fills
// the summary record read here.
static void lstmedpl_fila_total_planta(listado_t *l, uint16_t planta, uint16_t *fila, uint16_t linea)
{
    ASERTO_TEXTO(linea == 0, "linea == 0");
    const mpl_resumen_t &r = s_m.resumen[planta - 1];
    vlist_celda_printf(l, VELKLIST_IZQUIERDA, *fila, 0, 0, "%12s %3d", E(1509), (int)planta);
    mpl_totales_t t;
    t.encofrado = r.encofrado;
    t.volumen = r.volumen;
    t.vertical = pesos_planta(r, FALSO);
    t.estribos = pesos_planta(r, CIERTO);
    lstmedpl_fila_totales(l, *fila, 0, t);
    (*fila)++;
}

static const char *texto_tipo(uint16_t t) { return E(t == 1 ? 1507 : t == 2 ? 1505 : 1598); }

// Adds the waste and rounds to whole kilograms: 18.93 kg at a factor of 1.10 is 20.8, so 21. The
// totals add these rounded figures, which keeps them equal to the sum of the printed ones.
static double peso_merma(double peso) { return mag_redondea_multiplo(peso * s_m.merma, 1.0); }

// Reads the totals the floor rows left behind, so it must run after every floor table. It writes a
// block per floor, then the sums by kind and size, then the grand total.
static void lstmedpl_tabla_resumen_barras(listado_t *l, obra_t *obra)
{
    if (s_m.aceros.empty()) return;
    vlist_salto_pagina(l);
    vlist_inicia_tabla(l, VELKLIST_IZQUIERDA, 1, 0, 1, 0);
    lstmedpl_cabecera_tabla(l, obra, 1, 0);
    for (uint16_t c = 0; c <= 7; c++) vlist_linea_vertical_completa(l, c);
    vlist_linea_horizontal_completa(l, 0);
    // h is the current table row and m counts the floors that had bars; with just one such floor
    // the job totals would repeat its figures and are not printed.
    uint16_t h = 1, m = 0;
    double total_peso = 0.0, total_enc = 0.0, total_vol = 0.0;
    for (uint16_t p = 1; p <= obra->numPlantas; p++) {
        mpl_resumen_t &r = s_m.resumen[p - 1];
        if (r.barras.empty()) continue;
        vlist_linea_horizontal_completa(l, h);
        m++;
        uint16_t ln = 0;
        double suma = 0.0;
        for (uint16_t t = 1; t <= 3; t++) {
            std::vector<mpl_total_barra_t> de;
            for (const mpl_total_barra_t &b : r.barras)
                if (b.tipoarmado == t) de.push_back(b);
            std::sort(de.begin(), de.end(), [](const mpl_total_barra_t &a, const mpl_total_barra_t &b) { return a.codigo < b.codigo; });
            for (size_t k = 0; k < de.size(); k++) {
                if (k == 0) vlist_celda_texto(l, VELKLIST_IZQUIERDA, h, 1, ln, texto_tipo(t));
                if (ln == 0) vlist_celda_printf(l, VELKLIST_IZQUIERDA, h, 0, 0, "%-6s %3d", E(962), (int)p);
                vlist_celda_texto(l, VELKLIST_DERECHA, h, 2, ln, acero_usado(de[k].codigo).nombre.c_str());
                vlist_celda_numero(l, VELKLIST_DERECHA, h, 3, ln, de[k].longitud, 2);
                vlist_celda_numero(l, VELKLIST_DERECHA, h, 4, ln, peso_merma(de[k].peso), 0);
                suma += peso_merma(de[k].peso);
                ln++;
            }
        }
        vlist_linea_horizontal(l, (uint16_t)(h + 1), 1, 7);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, (uint16_t)(h + 1), 1, 0, E(1506));
        vlist_celda_numero(l, VELKLIST_DERECHA, (uint16_t)(h + 1), 4, 0, suma, 0);
        vlist_celda_numero(l, VELKLIST_DERECHA, (uint16_t)(h + 1), 5, 0, r.encofrado, 2);
        vlist_celda_numero(l, VELKLIST_DERECHA, (uint16_t)(h + 1), 6, 0, r.volumen, 2);
        total_peso += suma;
        total_enc += r.encofrado;
        total_vol += r.volumen;
        // Each floor takes two rows: its detail, with one line per kind and size, and its
        // subtotal.
        h = (uint16_t)(h + 2);
    }
    // Sorted on a copy, so that the shared list keeps the order in which sizes were met.
    std::vector<mpl_acero_usado_t> tallas = s_m.aceros;
    std::sort(tallas.begin(), tallas.end(), [](const mpl_acero_usado_t &a, const mpl_acero_usado_t &b) { return a.codigo < b.codigo; });
    vlist_linea_horizontal_completa(l, h);
    uint16_t ln = 0;
    for (uint16_t t = 1; t <= 3; t++) {
        BOOL escrito = FALSO;
        for (const mpl_acero_usado_t &a : tallas) {
            double lon = 0.0, peso = 0.0;
            for (const mpl_resumen_t &r : s_m.resumen)
                for (const mpl_total_barra_t &b : r.barras)
                    if (b.tipoarmado == t && b.codigo == a.codigo) {
                        lon += b.longitud;
                        // The waste is applied and rounded per floor and size, exactly as in the
                        // floor blocks, not on the sum. The figure thus equals the sum of the rows
                        // above it.
                        peso += peso_merma(b.peso);
                    }
            // Exact comparison works because peso is a sum of whole numbers. It skips sizes this
            // kind does not use, and also those whose weight rounds to nothing on every floor.
            if (peso == 0.0) continue;
            if (!escrito && m > 1) {
                if (t == 1) vlist_celda_texto(l, VELKLIST_IZQUIERDA, h, 0, ln, E(1296));
                vlist_celda_texto(l, VELKLIST_IZQUIERDA, h, 1, ln, texto_tipo(t));
            }
            escrito = CIERTO;
            if (m > 1) {
                vlist_celda_texto(l, VELKLIST_DERECHA, h, 2, ln, a.nombre.c_str());
                vlist_celda_numero(l, VELKLIST_DERECHA, h, 3, ln, lon, 2);
                vlist_celda_numero(l, VELKLIST_DERECHA, h, 4, ln, peso, 0);
            }
            ln++;
        }
        // A kind that had lines closes its row and the next starts on a fresh one. The last kind
        // is left to the increment after the loop.
        if (t < 3 && escrito) {
            h++;
            ln = 0;
            vlist_linea_horizontal(l, h, 1, 7);
        }
    }
    h++;
    vlist_linea_horizontal_completa(l, h);
    if (m > 1) {
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, h, 0, 0, E(1243));
        vlist_celda_numero(l, VELKLIST_DERECHA, h, 4, 0, total_peso, 0);
        vlist_celda_numero(l, VELKLIST_DERECHA, h, 5, 0, total_enc, 2);
        vlist_celda_numero(l, VELKLIST_DERECHA, h, 6, 0, total_vol, 2);
        h++;
        vlist_linea_horizontal_completa(l, h);
    }
    vlist_termina_tabla(l);
}

// Gathers equal profiles over all floors. Length and weight arrive already multiplied by the
// number of elements, and a new entry takes its own member copy, which lstmedpl_libera frees.
static void suma_resumen_perfil(int tipo, const miembro_metalico_t *m, double longitud, double peso)
{
    for (mpl_resumen_perfil_t &r : s_m.perfiles)
        if (r.tipo == tipo && pzmetstr_piezamet_iguales(r.miembro, m)) {
            r.longitud += longitud;
            r.peso += peso;
            return;
        }
    s_m.perfiles.push_back({tipo, pzmetstr_copia(m, s_m.obra->datosRes.series_perfiles), longitud, peso});
}

static std::string texto_miembro(const miembro_metalico_t *m)
{
    if (s_servicios.texto_miembro == NULL) return "";
    // The service returns a new text fitted to 50 characters, which is copied and released here.
    // Without the service, or on NULL, the cell stays empty.
    char *t = s_servicios.texto_miembro(m, s_m.obra->datosRes.series_perfiles, 50);
    std::string s = t != NULL ? t : "";
    mem_free(t);
    return s;
}

// Writes the floor's profiles of one kind and adds them to the floor and job totals on the way.
// With none of that kind it returns FALSO and leaves fila alone; otherwise fila ends on the row
// after the subtotal.
static BOOL lstmedpl_filas_perfiles(listado_t *l, uint16_t planta, int tipo, uint16_t *fila)
{
    mpl_planta_t &pl = s_m.plantas[planta - 1];
    BOOL hay = FALSO;
    for (const mpl_item_metal_t &it : pl.metal)
        for (const mpl_perfil_entrada_t &e : it.perfiles)
            if (e.tipo == tipo) hay = CIERTO;
    if (!hay) return FALSO;
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, *fila, 0, 0, E(tipo == 0 ? 468 : 469));
    uint16_t ln = 1;
    double suma = 0.0;
    for (const mpl_item_metal_t &it : pl.metal) {
        BOOL tiene = FALSO;
        for (const mpl_perfil_entrada_t &e : it.perfiles)
            if (e.tipo == tipo) tiene = CIERTO;
        if (!tiene) continue;
        // Line i holds the item's reference line i and its i-th entry of
        // this kind, so a reference never falls on another's line.
        std::vector<const mpl_perfil_entrada_t *> de;
        for (const mpl_perfil_entrada_t &e : it.perfiles)
            if (e.tipo == tipo) de.push_back(&e);
        const size_t n = std::max((size_t)(it.numpil + 2) / 3, de.size());
        double lon = 0.0, peso = 0.0;
        for (size_t i = 0; i < n; i++) {
            vlist_celda_texto(l, VELKLIST_IZQUIERDA, *fila, 0, ln, linea_referencias(it.refs, i).c_str());
            if (i < de.size()) {
                const mpl_perfil_entrada_t &e = *de[i];
                // W is the rounded weight of the whole group, and this same figure feeds the
                // floor, job and kind sums, so they agree. The cells show it per element: 24 m and
                // 537 kg over 4 columns print as 6.00 and 134.25.
                const double W = peso_perfil(e);
                s_m.resumen[planta - 1].peso_perfiles += W;
                suma_resumen_perfil(tipo, e.miembro, e.longitud, W);
                vlist_celda_texto(l, VELKLIST_IZQUIERDA, *fila, 1, ln, texto_miembro(e.miembro).c_str());
                vlist_celda_numero(l, VELKLIST_CENTRO, *fila, 2, ln, e.longitud / it.numpil, 2);
                vlist_celda_numero(l, VELKLIST_CENTRO, *fila, 3, ln, mag_redondea_multiplo(W / it.numpil, 0.01), 2);
                lon += e.longitud;
                peso += W;
                suma += W;
            }
            ln++;
        }
        if (it.numpil > 1) {
            vlist_celda_printf(l, VELKLIST_IZQUIERDA, *fila, 0, ln, "  (x%d)", (int)it.numpil);
            vlist_celda_numero(l, VELKLIST_CENTRO, *fila, 2, ln, lon, 2);
            vlist_celda_numero(l, VELKLIST_CENTRO, *fila, 3, ln, peso, 2);
            ln++;
        }
    }
    (*fila)++;
    vlist_linea_horizontal(l, *fila, 1, 4);
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, *fila, 1, 0, E(1506));
    vlist_celda_numero(l, VELKLIST_DERECHA, *fila, 3, 0, suma, 2);
    (*fila)++;
    return CIERTO;
}

// Its list is filled by lstmedpl_filas_perfiles, so the floor profile tables must be written
// first. Each profile takes a row of its own, with a subtotal for each kind present. No waste is
// added to these weights.
static void lstmedpl_tabla_resumen_perfiles(listado_t *l, obra_t *obra)
{
    if (s_m.perfiles.empty()) return;
    vlist_salto_pagina(l);
    vlist_inicia_tabla(l, VELKLIST_IZQUIERDA, 1, 0, 1, 0);
    lstmedpl_cabecera_tabla(l, obra, 3, 0);
    for (uint16_t c = 0; c <= 4; c++) vlist_linea_vertical_completa(l, c);
    vlist_linea_horizontal_completa(l, 0);
    uint16_t p = 1;
    double total = 0.0;
    for (int tipo = 0; tipo <= 1; tipo++) {
        double suma = 0.0;
        BOOL hay = FALSO;
        for (const mpl_resumen_perfil_t &r : s_m.perfiles) {
            if (r.tipo != tipo) continue;
            if (!hay) {
                vlist_linea_horizontal_completa(l, p);
                vlist_celda_texto(l, VELKLIST_IZQUIERDA, p, 0, 0, E(tipo == 0 ? 468 : 469));
            }
            hay = CIERTO;
            vlist_celda_texto(l, VELKLIST_IZQUIERDA, p, 1, 0, texto_miembro(r.miembro).c_str());
            vlist_celda_numero(l, VELKLIST_DERECHA, p, 2, 0, r.longitud, 2);
            vlist_celda_numero(l, VELKLIST_DERECHA, p, 3, 0, r.peso, 0);
            suma += r.peso;
            p++;
        }
        if (!hay) continue;
        vlist_linea_horizontal(l, p, 1, 4);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, p, 1, 0, E(1506));
        vlist_celda_numero(l, VELKLIST_DERECHA, p, 3, 0, suma, 0);
        total += suma;
        p++;
    }
    vlist_linea_horizontal_completa(l, p);
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, p, 0, 0, E(1243));
    vlist_celda_numero(l, VELKLIST_DERECHA, p, 3, 0, total, 0);
    vlist_linea_horizontal_completa(l, (uint16_t)(p + 1));
    vlist_termina_tabla(l);
}

// Collects the job, writes the bar tables floor by floor and then their summary, followed by the
// same pair for profiles. The summaries depend on sums made while the floor rows are written, so
// the order cannot be changed.
void lstmedpl_listado(listado_t *l, obra_t *obra)
{
    if (!lstmedpl_recoge_datos(obra, 0)) {
        vlist_escribe_linea(l, NO_DISPONIBLE);
        lstmedpl_libera();
        return;
    }
    vlist_escribe_linea(l, "\n");
    for (uint16_t r = 1; r <= obra->numPlantas; r++) {
        mpl_planta_t &pl = s_m.plantas[r - 1];
        // A floor where no group with bars ends gets no table. Its steel items, if any, appear in
        // the second pass.
        if (pl.pilares.empty() && pl.pantallas.empty()) continue;
        vlist_escribe_linea(l, "\n\n");
        vlist_inicia_tabla(l, VELKLIST_IZQUIERDA, 1, 0, 2, 0);
        lstmedpl_cabecera_tabla(l, obra, 0, r);
        for (uint16_t c = 0; c <= 10; c++) vlist_linea_vertical_completa(l, c);
        vlist_linea_horizontal_completa(l, 0);
        uint16_t fila = 1, linea = 0;
        for (const std::vector<mpl_item_t> *lista : {&pl.pilares, &pl.pantallas})
            for (const mpl_item_t &it : *lista) {
                vlist_linea_horizontal_completa(l, fila);
                linea = 0;
                lstmedpl_filas_item(l, it, r, &fila, &linea);
            }
        vlist_linea_horizontal_completa(l, fila);
        lstmedpl_fila_total_planta(l, r, &fila, 0);
        vlist_linea_horizontal_completa(l, fila);
        vlist_termina_tabla(l);
    }
    if (s_m.hay_hormigon) lstmedpl_tabla_resumen_barras(l, obra);
    if (s_m.hay_acero) {
        // The break parts the profile tables from the bar summary, so it is made only if that
        // summary was written.
        if (s_m.hay_hormigon && !s_m.aceros.empty()) vlist_salto_pagina(l);
        for (uint16_t r = 1; r <= obra->numPlantas; r++) {
            if (s_m.plantas[r - 1].metal.empty()) continue;
            vlist_inicia_tabla(l, VELKLIST_IZQUIERDA, 1, 0, 1, 0);
            lstmedpl_cabecera_tabla(l, obra, 2, r);
            for (uint16_t c = 0; c <= 4; c++) vlist_linea_vertical_completa(l, c);
            vlist_linea_horizontal_completa(l, 0);
            vlist_linea_horizontal_completa(l, 1);
            uint16_t fila = 1;
            // Each kind present leaves fila on a free row and gets a line there, so the floor's
            // total lands right below the last subtotal.
            for (int tipo = 0; tipo <= 1; tipo++)
                if (lstmedpl_filas_perfiles(l, r, tipo, &fila)) vlist_linea_horizontal_completa(l, fila);
            vlist_celda_printf(l, VELKLIST_IZQUIERDA, fila, 0, 0, "%12s %3d", E(1509), (int)r);
            vlist_celda_numero(l, VELKLIST_DERECHA, fila, 3, 0, s_m.resumen[r - 1].peso_perfiles, 2);
            fila++;
            vlist_linea_horizontal_completa(l, fila);
            vlist_termina_tabla(l);
            vlist_escribe_linea(l, "\n\n");
        }
        lstmedpl_tabla_resumen_perfiles(l, obra);
    }
    lstmedpl_libera();
}

// Gives the same measures as the listing without writing anything. The caller owns the array, one
// record per floor, and a job without floors still gets one zeroed record. When the collection is
// not possible all records stay zero.
lstmedpl_planta_t *lstmedpl_resumen_plantas(obra_t *obra, int modo_batch)
{
    lstmedpl_planta_t *res = (lstmedpl_planta_t *)mem_calloc(obra->numPlantas > 0 ? obra->numPlantas : 1,
                                                             sizeof(lstmedpl_planta_t));
    if (!lstmedpl_recoge_datos(obra, modo_batch)) {
        lstmedpl_libera();
        return res;
    }
    for (uint16_t r = 1; r <= obra->numPlantas; r++) {
        mpl_planta_t &pl = s_m.plantas[r - 1];
        mpl_resumen_t &rs = s_m.resumen[r - 1];
        for (const std::vector<mpl_item_t> *lista : {&pl.pilares, &pl.pantallas})
            for (const mpl_item_t &it : *lista) {
                // The collection leaves the floor records at zero, so the sums that the listing
                // makes while writing rows are made here instead.
                rs.encofrado += it.numpil * it.encofrado;
                rs.volumen += it.numpil * it.volumen;
                suma_barras_item(r, it);
            }
        for (const mpl_item_metal_t &it : pl.metal)
            for (int tipo = 0; tipo <= 1; tipo++)
                for (const mpl_perfil_entrada_t &e : it.perfiles)
                    if (e.tipo == tipo) rs.peso_perfiles += peso_perfil(e);
        double barras = 0.0;
        if (!s_m.aceros.empty())
            for (const mpl_total_barra_t &t : rs.barras) barras += peso_merma(t.peso);
        // Bar weights include the waste, rounded for each size and kind, while profile weights are
        // given without it. The values are placed by position, so their order must follow the
        // fields of lstmedpl_planta_t.
        res[r - 1] = {barras, rs.peso_perfiles, rs.encofrado, rs.volumen};
    }
    lstmedpl_libera();
    return res;
}
