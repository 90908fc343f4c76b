// obramat.cpp - the job's materials, bar series, beam series and design data.
#define MODULO_FUENTE "obramat (ENTPIL2)"

#include "obramat.h"

#include <cstring>

#include "acerolam.h"
#include "array.h"
#include "datmater.h"
#include "entpil.h"
#include "obcmb.h"
#include "obramsg.h"
#include "piezas.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// ---------------------------------------------------------------- one slot

static uint16_t num_de_tipo(int32_t tipo)
{
    // Counts come from the catalogue now loaded, not from the job, so an index is judged against
    // whichever code was read last. An unknown type fails the check and yields 0, which makes the
    // callers' test of index below count reject every index.
    switch (tipo) {
    case MAT_HORMIGON: return DatMater.numHorms;
    case MAT_ACERO: return DatMater.numAceros;
    case MAT_ACERO_PERFIL_CONF: return DatMater.numAcerosPerfilConf;
    case MAT_ACERO_PERFIL_LAM: return (uint16_t)acerolam_num_aceros();
    case MAT_ACERO_PERNOS: return (uint16_t)acerolam_num_aceros_pernos();
    default: ERROR_INTERNO(); return 0;
    }
}

// Returns a pointer into the catalogue, not a copy, and does not test i. Callers compare i with
// num_de_tipo first and duplicate the text before storing it or handing it out.
static const char *nombre_de(int32_t tipo, uint16_t i)
{
    switch (tipo) {
    case MAT_HORMIGON: return DatMater.hormigon[i].nombre;
    case MAT_ACERO: return DatMater.acero[i].nombre;
    case MAT_ACERO_PERFIL_CONF: return DatMater.aceroPerfilConf[i].nombre;
    case MAT_ACERO_PERFIL_LAM: return acerolam_nombre(i);
    case MAT_ACERO_PERNOS: return acerolam_nombre_perno_anclaje(i);
    default: ERROR_INTERNO(); return "";
    }
}

// Bar steels and anchor bolts alone carry a diameter series; the other types get OBRA_NINGUNO. The
// two numbers count in different tables: a bar steel's in the catalogue's bar series, a bolt's in
// series_diametros_pernos_anclaje.
static uint16_t serie_de(int32_t tipo, uint16_t i)
{
    if (tipo == MAT_ACERO) return DatMater.acero[i].serie;
    if (tipo == MAT_ACERO_PERNOS)
        return ((const acero_perno_t *)arr_GetPuntero(DatMater.aceros_pernos_anclaje, i))->serie_diametros;
    return OBRA_NINGUNO;
}

// Gives the limit for the number serie_de returns, taken from the table that belongs to the type.
// The 0 for other types goes with their OBRA_NINGUNO.
static uint16_t num_series_de(int32_t tipo)
{
    if (tipo == MAT_ACERO) return DatMater.numSeries;
    if (tipo == MAT_ACERO_PERNOS) return (uint16_t)arr_GetNumElementos(DatMater.series_diametros_pernos_anclaje);
    return 0;
}

// Fills a slot with the catalogue's default for its type. The old contents are overwritten without
// being freed, so the slot must be new or already released with obra_libera_material, or its name
// string leaks.
void obra_material_defecto(material_t *m, int32_t tipo)
{
    // All three codes must be set even when the slot needs only one of them, so the concrete,
    // cold-formed and laminated catalogues have to be loaded before the first default is given.
    ASERTO(DatMater.normaHorm != 0 && DatMater.normaAceroConf != 0 && DatMater.normaAceroLam != 0);
    uint16_t i;
    switch (tipo) {
    case MAT_HORMIGON: i = DatMater.hormDefecto; break;
    case MAT_ACERO: i = DatMater.aceroDefecto; break;
    case MAT_ACERO_PERFIL_CONF: i = DatMater.aceroPerfilConfDefecto; break;
    case MAT_ACERO_PERFIL_LAM: i = DatMater.acero_laminado_defecto; break;
    case MAT_ACERO_PERNOS: i = DatMater.acero_pernos_anclaje_defecto; break;
    default: ERROR_INTERNO(); return;
    }
    // The slot is first put in a defined empty state, with no index, name or series. If the
    // catalogue's default is out of range, as with an empty list where i = 0 and the count is 0,
    // the slot stays that way.
    m->tipo = tipo;
    m->indice = OBRA_NINGUNO;
    m->nombre = NULL;
    m->serie = OBRA_NINGUNO;
    ASERTO(i < num_de_tipo(tipo));
    if (i >= num_de_tipo(tipo)) return;
    m->indice = i;
    m->nombre = cad_duplica(nombre_de(tipo, i));
    m->serie = serie_de(tipo, i);
}

// Checks index and series against the loaded catalogue, so it has to run before another code's
// catalogue is read: an index valid in the old one may be out of range in the new one. The type is
// left in the slot.
void obra_libera_material(material_t *m, int32_t tipo)
{
    ASERTO(m->tipo == tipo);
    ASERTO(m->indice < num_de_tipo(m->tipo));
    if (m->tipo == MAT_ACERO || m->tipo == MAT_ACERO_PERNOS) ASERTO(m->serie < num_series_de(m->tipo));
    ASERTO_PUNTERO(m->nombre);
    if (m->nombre != NULL) cad_libera(m->nombre);
    m->nombre = NULL;
    m->indice = OBRA_NINGUNO;
}

// Moves the slot to another material of the same type. An index out of range returns before
// anything is freed, so the slot keeps its old material whole; otherwise index, name and series
// change together.
void obra_cambia_material(material_t *m, uint16_t indice)
{
    ASERTO(indice < num_de_tipo(m->tipo));
    ASERTO_PUNTERO(m->nombre);
    if (indice >= num_de_tipo(m->tipo)) return;
    if (m->nombre != NULL) cad_libera(m->nombre);
    m->indice = indice;
    m->nombre = cad_duplica(nombre_de(m->tipo, indice));
    m->serie = serie_de(m->tipo, indice);
}

// Looks the name up by index in the catalogue rather than copying m->nombre. The result is a new
// string in both cases, so the caller releases it with cad_libera.
char *obra_nombre_material(const material_t *m)
{
    ASERTO(m->indice < num_de_tipo(m->tipo));
    if (m->indice >= num_de_tipo(m->tipo)) return cad_duplica("");
    return cad_duplica(nombre_de(m->tipo, m->indice));
}

// Duplicates the name so that each slot owns its own string and can be released separately. What d
// held before is not freed, so d must be empty.
void obra_copia_material(material_t *d, const material_t *o)
{
    d->tipo = o->tipo;
    d->indice = o->indice;
    d->serie = o->serie;
    d->nombre = o->nombre != NULL ? cad_duplica(o->nombre) : NULL;
}

uint16_t obra_indice_acero_barras_pilares(const obra_t *obra) { return obra->acero_barras_pilares.indice; }
uint16_t obra_indice_acero_estr_pilares(const obra_t *obra) { return obra->acero_estr_pilares.indice; }

// Each output pointer may be NULL when the caller does not want that value. With an index out of
// range the outputs are not written and the index itself is returned, so a caller can recognise
// the case by comparing it with the number of concretes.
uint16_t obra_datos_hormigon(BOOL cimentacion, const obra_t *obra, double *gamma_c, double *fck, double *Ec)
{
    uint16_t i = cimentacion ? obra->horm_forjados_cimentacion.indice : obra->horm_forjados.indice;
    ASERTO(i < DatMater.numHorms);
    if (i >= DatMater.numHorms) return i;
    if (gamma_c != NULL) *gamma_c = DatMater.hormigon[i].gamma_c;
    if (fck != NULL) *fck = DatMater.hormigon[i].fck;
    if (Ec != NULL) *Ec = dmater_Ec(i);
    return i;
}

// ---------------------------------------------------------------- the job's slots

static material_t *ranura(obra_t *obra, int i) { return &obra->horm_forjados + i; }

// Runs parallel to the consecutive material_t members of obra_t that begin at horm_forjados, which
// ranura reaches by offset. Slots 0 to 3 are concretes, 4 to 13 bar steels, 14 cold-formed steel,
// 15 laminated steel and 16 bolts. Moving or adding a member there means changing this table and
// the slot numbers used below.
static const int32_t s_tipos[OBRA_NUM_MATERIALES] = {
    MAT_HORMIGON, MAT_HORMIGON, MAT_HORMIGON, MAT_HORMIGON,
    MAT_ACERO, MAT_ACERO, MAT_ACERO, MAT_ACERO, MAT_ACERO, MAT_ACERO, MAT_ACERO, MAT_ACERO, MAT_ACERO, MAT_ACERO,
    MAT_ACERO_PERFIL_CONF, MAT_ACERO_PERFIL_LAM, MAT_ACERO_PERNOS,
};

// Treats the five steels of a beam series as an array beginning at acero_pos_vigas. It relies on
// those members being consecutive in serie_vigas_t; valid subscripts are 0 to 4.
static material_t *aceros_serie(serie_vigas_t *s) { return &s->acero_pos_vigas; }

// One walk serves both directions: CIERTO gives the five steels of each series their defaults,
// FALSO releases them. A list must hold at least one series, so obra_crea_series_vigas comes
// first.
static void series_materiales(lista_series_vigas_t *l, BOOL defecto)
{
    ASERTO(l->numSeries >= 1 && l->serie != NULL);
    for (uint16_t i = 0; i < l->numSeries && l->serie != NULL; i++)
        for (int k = 0; k < 5; k++) {
            if (defecto)
                obra_material_defecto(&aceros_serie(&l->serie[i])[k], MAT_ACERO);
            else
                obra_libera_material(&aceros_serie(&l->serie[i])[k], MAT_ACERO);
        }
}

// Covers what depends on the concrete code: slots 0 to 13, two concretes per floor and five steels
// per beam series. Slots 14 to 16 are left out so that a change of concrete code does not disturb
// the structural steels.
void obra_materiales_horm_defecto(obra_t *obra)
{
    for (int i = 0; i < 14; i++) obra_material_defecto(ranura(obra, i), s_tipos[i]);
    for (uint16_t p = 0; p < obra->numPlantas; p++) {
        obra_material_defecto(&obra->planta[p].horm_pilares_y_pantallas, MAT_HORMIGON);
        obra_material_defecto(&obra->planta[p].horm_adicional, MAT_HORMIGON);
    }
    series_materiales(&obra->datosRes.VigasNormales, CIERTO);
    series_materiales(&obra->datosRes.VigasCimentacion, CIERTO);
}

// Mirror of obra_materiales_horm_defecto: the two must visit the same slots, or a change of code
// would leak names or release a slot that was never filled. The number of floors must be the same
// as when they were filled.
void obra_libera_materiales_horm(obra_t *obra)
{
    for (int i = 0; i < 14; i++) obra_libera_material(ranura(obra, i), s_tipos[i]);
    for (uint16_t p = 0; p < obra->numPlantas; p++) {
        obra_libera_material(&obra->planta[p].horm_pilares_y_pantallas, MAT_HORMIGON);
        obra_libera_material(&obra->planta[p].horm_adicional, MAT_HORMIGON);
    }
    series_materiales(&obra->datosRes.VigasNormales, FALSO);
    series_materiales(&obra->datosRes.VigasCimentacion, FALSO);
}

// Slot 14 is on its own because the cold-formed steel code alone decides it;
// obra_cambia_norma_acero_conf replaces just this slot.
void obra_materiales_conf_defecto(obra_t *obra) { obra_material_defecto(ranura(obra, 14), MAT_ACERO_PERFIL_CONF); }
void obra_libera_materiales_conf(obra_t *obra) { obra_libera_material(ranura(obra, 14), MAT_ACERO_PERFIL_CONF); }

// Profiles and anchor bolts go together: both are counted and named through the acerolam module,
// so reading another laminated steel code changes the two lists at once.
void obra_materiales_lam_defecto(obra_t *obra)
{
    obra_material_defecto(ranura(obra, 15), MAT_ACERO_PERFIL_LAM);
    obra_material_defecto(ranura(obra, 16), MAT_ACERO_PERNOS);
}

void obra_libera_materiales_lam(obra_t *obra)
{
    obra_libera_material(ranura(obra, 15), MAT_ACERO_PERFIL_LAM);
    obra_libera_material(ranura(obra, 16), MAT_ACERO_PERNOS);
}

// Fills the three families in one go. The beam series must already exist and all the slots must be
// empty, since nothing is released here.
void obra_materiales_defecto(obra_t *obra)
{
    obra_materiales_horm_defecto(obra);
    obra_materiales_conf_defecto(obra);
    obra_materiales_lam_defecto(obra);
}

void obra_libera_materiales(obra_t *obra)
{
    obra_libera_materiales_horm(obra);
    obra_libera_materiales_conf(obra);
    obra_libera_materiales_lam(obra);
}

// ---------------------------------------------------------------- bar series copy

static void copia_serie(serie_diametros_t *d, const serie_diametros_t *o)
{
    // Makes a deep copy of one catalogue series, so that the job keeps its own diameters when
    // another catalogue is read and libera_serie can free them without touching DatMater.
    ASERTO(o->numDiams > 0);
    d->numDiams = o->numDiams;
    d->diam = o->numDiams > 0 ? (diametro_t *)mem_calloc(o->numDiams, sizeof(diametro_t)) : NULL;
    for (uint16_t i = 0; i < o->numDiams; i++) {
        const diametro_t *od = &o->diam[i];
        diametro_t *dd = &d->diam[i];
        *dd = *od;
        // The structure copy above brought over the catalogue's pointers. Each one is replaced by
        // a copy or by NULL, or the catalogue's memory would later be freed through the job.
        dd->nombre = od->nombre != NULL ? cad_duplica(od->nombre) : NULL;
        // Cleared before the tests below, because the continue for a missing datosPil would
        // otherwise leave the job sharing the catalogue's pointer.
        dd->datosPil = NULL;
        // Only diameters usable in columns or walls carry datosPil; for the others the catalogue
        // must have none, and the copy stays NULL.
        if (od->utilizable_en_pilares || od->utilizable_en_pantallas) {
            ASERTO_PUNTERO(od->datosPil);
            if (od->datosPil == NULL) continue;
            dd->datosPil = (datos_pil_t *)mem_calloc(1, sizeof(datos_pil_t));
            *dd->datosPil = *od->datosPil;
            dd->datosPil->indDiamEstrMin = NULL;
            if (od->datosPil->indDiamEstrMin != NULL && DatMater.numSeries > 0) {
                // This array has one entry per bar series of the catalogue, not per diameter: with
                // 3 series it holds 3 numbers whatever numDiams is. Size and copy therefore both
                // use DatMater.numSeries.
                dd->datosPil->indDiamEstrMin = (uint16_t *)mem_calloc(DatMater.numSeries, sizeof(uint16_t));
                memcpy(dd->datosPil->indDiamEstrMin, od->datosPil->indDiamEstrMin, DatMater.numSeries * sizeof(uint16_t));
            }
        } else {
            ASERTO(od->datosPil == NULL);
        }
    }
}

// Frees from the inside out: the minimum stirrup indices, then datosPil, then the diameter array
// that holds the pointers to them. The count and pointer are reset at the end, so a second call
// finds nothing to free.
static void libera_serie(serie_diametros_t *s)
{
    for (uint16_t i = 0; i < s->numDiams; i++) {
        if (s->diam[i].nombre != NULL) cad_libera(s->diam[i].nombre);
        if (s->diam[i].datosPil != NULL) {
            if (s->diam[i].datosPil->indDiamEstrMin != NULL) mem_free(s->diam[i].datosPil->indDiamEstrMin);
            mem_free(s->diam[i].datosPil);
        }
    }
    if (s->diam != NULL) mem_free(s->diam);
    s->diam = NULL;
    s->numDiams = 0;
}

// ---------------------------------------------------------------- beam series

void obra_crea_series_vigas(lista_series_vigas_t *l)
{
    // The list must be empty, since an existing array would be lost. It starts with the one series
    // that every job needs; its materials and tables come later, from series_materiales and
    // crea_tablas_serie.
    ASERTO(l->numSeries == 0);
    l->numSeries = 1;
    l->serie = (serie_vigas_t *)mem_calloc(1, sizeof(serie_vigas_t));
    l->serie[0].valor = OBRA_VALOR_SERIE_VIGAS;
    for (int k = 0; k < 5; k++) {
        // The memory is zeroed, but 0 is a valid index and a valid series, so both are set to
        // OBRA_NINGUNO to mark the steels as not yet assigned. The names stay NULL.
        aceros_serie(&l->serie[0])[k].tipo = MAT_ACERO;
        aceros_serie(&l->serie[0])[k].indice = OBRA_NINGUNO;
        aceros_serie(&l->serie[0])[k].serie = OBRA_NINGUNO;
    }
}

// Pass CIERTO when the steels still hold their names, and FALSO when obra_libera_materiales_horm
// has already released them, because releasing a slot twice fails its check for a name. The
// reinforcement tables are not freed here, so obra_libera_datos_res has to run before this.
void obra_libera_series_vigas(lista_series_vigas_t *l, BOOL con_materiales)
{
    ASERTO(l->numSeries >= 1 && l->serie != NULL);
    if (l->serie == NULL) return;
    if (con_materiales) series_materiales(l, FALSO);
    for (uint16_t i = 0; i < l->numSeries; i++) {
        serie_vigas_t *s = &l->serie[i];
        // Series 0 may have no description, which stands for the default text; the later ones must
        // own a string.
        if (i > 0) ASERTO_PUNTERO(s->descripcion);
        if (s->descripcion != NULL) cad_libera(s->descripcion);
        for (int k = 0; k < 5; k++) ASERTO(aceros_serie(s)[k].nombre == NULL);
    }
    mem_free(l->serie);
    l->serie = NULL;
    l->numSeries = 0;
}

// Gives the series inside the job, not a copy, so changes through the pointer alter the job. A
// number out of range gives NULL.
serie_vigas_t *obra_serie_vigas(uint16_t n, BOOL cimentacion, obra_t *obra)
{
    lista_series_vigas_t *l = cimentacion ? &obra->datosRes.VigasCimentacion : &obra->datosRes.VigasNormales;
    ASERTO(n < l->numSeries);
    return n < l->numSeries ? &l->serie[n] : NULL;
}

// The message text has its own release function, so it is copied into an ordinary string. Callers
// can then free the result with cad_libera like any other description.
static char *descripcion_defecto(void)
{
    char *t = obramsg_texto("#563#");
    char *r = cad_duplica(t != NULL ? t : "");
    if (t != NULL) msg_libera(t);
    return r;
}

// The caller owns the result in every case. A NULL description is translated to the default text
// at the time of asking, and is allowed only in series 0.
char *obra_descripcion_serie(const lista_series_vigas_t *l, uint16_t n)
{
    ASERTO(n < l->numSeries);
    if (n >= l->numSeries) return cad_duplica("");
    const char *d = l->serie[n].descripcion;
    if (d != NULL) return cad_duplica(d);
    ASERTO(n == 0);
    return descripcion_defecto();
}

// Series 0 stores NULL for the default text, whether it receives NULL or a name equal to that
// text, so it follows the message rather than a fixed copy of it. Other series always store a
// string, empty if nombre is NULL.
void obra_pon_descripcion_serie(lista_series_vigas_t *l, uint16_t n, const char *nombre)
{
    ASERTO(n < l->numSeries);
    if (n >= l->numSeries) return;
    serie_vigas_t *s = &l->serie[n];
    if (s->descripcion == NULL) ASERTO(n == 0);
    // The old string goes before nombre is read, so nombre must not point at the stored
    // description itself; the text from obra_descripcion_serie is a copy and may be passed back.
    if (s->descripcion != NULL) cad_libera(s->descripcion);
    s->descripcion = NULL;
    if (n == 0) {
        if (nombre == NULL) return;
        char *defecto = descripcion_defecto();
        BOOL igual = strcmp(defecto, nombre) == 0;
        cad_libera(defecto);
        if (!igual) s->descripcion = cad_duplica(nombre);
    } else {
        ASERTO_PUNTERO(nombre);
        s->descripcion = cad_duplica(nombre != NULL ? nombre : "");
    }
}

// ---------------------------------------------------------------- diameter lists

static const serie_diametros_t *lista_de(const obra_t *obra, const material_t *m)
{
    // The number points into the job's own copy of the series, which keeps the catalogue's order.
    // Until obra_crea_datos_res has run, or after obra_libera_datos_res, there are none and the
    // answer is NULL. Only bar steels belong here, since a bolt's serie counts in another table.
    ASERTO(m->serie < obra->datosRes.numSeries);
    return m->serie < obra->datosRes.numSeries ? &obra->datosRes.serie[m->serie] : NULL;
}

const serie_diametros_t *obra_diametros_barras_pilares(const obra_t *o) { return lista_de(o, &o->acero_barras_pilares); }
const serie_diametros_t *obra_diametros_estr_pilares(const obra_t *o) { return lista_de(o, &o->acero_estr_pilares); }
// In this function and the next two, c chooses the steel of the foundation slabs instead of that
// of the ordinary ones; the two may use different series.
const serie_diametros_t *obra_diametros_inf_losas(const obra_t *o, BOOL c)
{
    return lista_de(o, c ? &o->acero_inf_losas_cimentacion : &o->acero_inf_losas);
}
const serie_diametros_t *obra_diametros_sup_losas(const obra_t *o, BOOL c)
{
    return lista_de(o, c ? &o->acero_sup_losas_cimentacion : &o->acero_sup_losas);
}
const serie_diametros_t *obra_diametros_punzonamiento(const obra_t *o, BOOL c)
{
    return lista_de(o, c ? &o->acero_punzonamiento_cimentacion : &o->acero_punzonamiento);
}
const serie_diametros_t *obra_diametros_inf_forjados(const obra_t *o) { return lista_de(o, &o->acero_inf_forjados); }
const serie_diametros_t *obra_diametros_barras_forjados(const obra_t *o) { return lista_de(o, &o->acero_sup_forjados); }

// Read-only counterpart of obra_serie_vigas, for the accessors generated below.
static const serie_vigas_t *serie_de_lista(const obra_t *o, uint16_t n, BOOL c)
{
    const lista_series_vigas_t *l = c ? &o->datosRes.VigasCimentacion : &o->datosRes.VigasNormales;
    ASERTO(n < l->numSeries);
    return n < l->numSeries ? &l->serie[n] : NULL;
}

// Each use defines a public function that finds beam series n, foundation or ordinary according to
// c, and gives the diameters of the steel in member campo. NULL comes back if either the beam
// series or the steel's bar series is out of range.
#define DIAMETROS_VIGAS(nombre, campo)                                                           \
    const serie_diametros_t *nombre(const obra_t *o, uint16_t n, BOOL c)                         \
    {                                                                                            \
        const serie_vigas_t *s = serie_de_lista(o, n, c);                                        \
        return s != NULL ? lista_de(o, &s->campo) : NULL;                                        \
    }
DIAMETROS_VIGAS(obra_diametros_montaje_vigas, acero_montaje_vigas)
DIAMETROS_VIGAS(obra_diametros_estr_vigas, acero_estr_vigas)
DIAMETROS_VIGAS(obra_diametros_pos_vigas, acero_pos_vigas)
DIAMETROS_VIGAS(obra_diametros_neg_vigas, acero_neg_vigas)
DIAMETROS_VIGAS(obra_diametros_alma_vigas, acero_alma_vigas)

diametros_serie_vigas_t obra_diametros_serie_vigas(const obra_t *o, uint16_t n, BOOL c)
{
    // All four pointers start as NULL, so a series number out of range returns an empty set
    // instead of undefined pointers. A single member can also be NULL if its steel has no valid
    // bar series.
    diametros_serie_vigas_t d = {NULL, NULL, NULL, NULL};
    const lista_series_vigas_t *series = c ? &o->datosRes.VigasCimentacion : &o->datosRes.VigasNormales;
    ASERTO_TEXTO(n < series->numSeries, "serieVigas < series->numSeries");
    if (n >= series->numSeries) return d;
    const serie_vigas_t *s = &series->serie[n];
    // Bottom bars take the positive steel and top bars the negative one, while superior_2 takes
    // the mounting steel. The web steel is not part of this set; obra_diametros_alma_vigas gives
    // it.
    d.inferior = lista_de(o, &s->acero_pos_vigas);
    d.superior = lista_de(o, &s->acero_neg_vigas);
    d.superior_2 = lista_de(o, &s->acero_montaje_vigas);
    d.estribos = lista_de(o, &s->acero_estr_vigas);
    return d;
}

array_t *obra_datos_acero(const obra_t *o) { return o->datosRes.series_perfiles; }

// Unlike obra_nombre_material, this returns a pointer that the caller must not free: either a
// fixed text, for a NULL list or an index out of range, or the name inside the list, which lasts
// as long as the list does.
const char *obra_nombre_diametro(const serie_diametros_t *l, uint16_t i)
{
    static const char desconocido[] = "\xED??";
    if (l == NULL || i >= l->numDiams) return desconocido;
    return l->diam[i].nombre;
}

double obra_area_m2_diametro(const serie_diametros_t *l, uint16_t i) { return dmater_area_m2_diametro(l, i); }
double obra_diam_mm_diametro(const serie_diametros_t *l, uint16_t i) { return dmater_diam_mm_diametro(l, i); }

// The beam options are read by obra_crea_datos_res and cleared by obra_libera_datos_res, so this
// and the next function can be used only between the two.
double obra_altura_bovedilla_rebajada(const obra_t *o) { return o->datosRes.opcVigas->altura_bovedilla_rebajada; }
double obra_ancho_bovedilla_rebajada(const obra_t *o) { return o->datosRes.opcVigas->ancho_bovedilla_rebajada; }
momentos_minimos_t *obra_momentos_minimos_obra(obra_t *o)
{
    // A job not yet given its design data has no panel options.
    return o != NULL && o->datosRes.opcPanyos != NULL ? &o->datosRes.opcPanyos->momentos_minimos_obra : NULL;
}

// ---------------------------------------------------------------- design data

static const serie_diametros_t *diams(const obra_t *o, const material_t *m) { return lista_de(o, m); }
static void crea_tablas_serie(obra_t *obra, serie_vigas_t *s, BOOL cim);

const serie_diametros_t *obra_diametros_material(const obra_t *obra, const material_t *material)
{
    return lista_de(obra, material);
}

// Lets other modules build the tables of a single series. The job's bar series must already be
// loaded, and the series must hold no tables, because the old pointers are overwritten.
void obra_crea_tablas_serie_vigas(obra_t *obra, serie_vigas_t *s, BOOL cim) { crea_tablas_serie(obra, s, cim); }

static void crea_tablas_serie(obra_t *obra, serie_vigas_t *s, BOOL cim)
{
    int32_t n = obra->normaHorm;
    const material_t *mon = &s->acero_montaje_vigas, *est = &s->acero_estr_vigas;
    const material_t *pos = &s->acero_pos_vigas, *neg = &s->acero_neg_vigas, *alma = &s->acero_alma_vigas;
    // The mounting and stirrup-carrier tables come from the same two steels and the same loader;
    // only the sixth-from-first flag argument, FALSO here and CIERTO below, tells them apart.
    s->tabla[SV_TABLA_MONTAJE] = tablamon_carga_primera(n, mon->serie, diams(obra, mon), est->serie, diams(obra, est), FALSO, cim, FALSO);
    s->tabla[SV_TABLA_PORTAESTRIBOS] =
        tablamon_carga_primera(n, mon->serie, diams(obra, mon), est->serie, diams(obra, est), CIERTO, cim, FALSO);
    s->tabla[SV_TABLA_INF] = tablosas_carga_primera_vigas_inf(n, pos->serie, diams(obra, pos), cim);
    // Four top tables cover the combinations of two flags: the first says with or without mounting
    // bars, the second straight bars or bars with a hook. So CIERTO, FALSO is with mounting bars
    // and hooked. The flags must agree with the slot's constant.
    s->tabla[SV_TABLA_SUP_MONT_RECTA] = tablosas_carga_primera_vigas_sup(n, neg->serie, diams(obra, neg), CIERTO, CIERTO, cim);
    s->tabla[SV_TABLA_SUP_SIN_MONT_RECTA] = tablosas_carga_primera_vigas_sup(n, neg->serie, diams(obra, neg), FALSO, CIERTO, cim);
    s->tabla[SV_TABLA_SUP_MONT_PATILLA] = tablosas_carga_primera_vigas_sup(n, neg->serie, diams(obra, neg), CIERTO, FALSO, cim);
    s->tabla[SV_TABLA_SUP_SIN_MONT_PATILLA] = tablosas_carga_primera_vigas_sup(n, neg->serie, diams(obra, neg), FALSO, FALSO, cim);
    s->tabla[SV_TABLA_ESTRIBOS] = tablosas_carga_primera_estribos(n, est->serie, diams(obra, est), cim);
    s->tabla[SV_TABLA_PIEL] = tablosas_carga_primera_piel(n, alma->serie, diams(obra, alma), cim);
}

static void libera_tablas_serie(serie_vigas_t *s)
{
    // Each table goes back to the release function that matches its loader. The last branch takes
    // the bottom table and the four top ones, so a new kind of table with another loader needs its
    // own branch here.
    for (int k = 0; k < SV_NUM_TABLAS; k++) {
        if (s->tabla[k] == NULL) continue;
        if (k == SV_TABLA_MONTAJE || k == SV_TABLA_PORTAESTRIBOS)
            tablamon_libera(s->tabla[k]);
        else if (k == SV_TABLA_ESTRIBOS)
            tablosas_libera_estribos(s->tabla[k]);
        else if (k == SV_TABLA_PIEL)
            tablosas_libera_diam(s->tabla[k]);
        else
            tablosas_libera_vigas(s->tabla[k]);
        s->tabla[k] = NULL;
    }
}

void obra_crea_datos_res(obra_t *obra)
{
    // Builds everything the design reads, in a fixed order: the bar series first, because every
    // table below gets its diameters from them through lista_de. The materials must already be
    // assigned, and earlier data released with obra_libera_datos_res, as the pointers are
    // overwritten.
    datosRes_t *d = &obra->datosRes;
    // 1. the bar series
    ASERTO(DatMater.numSeries > 0);
    // Every bar steel must name an existing series, since that number is later used as an index
    // into the copy made here.
    for (uint16_t a = 0; a < DatMater.numAceros; a++) ASERTO(DatMater.acero[a].serie < DatMater.numSeries);
    d->numSeries = DatMater.numSeries;
    d->serie = d->numSeries > 0 ? (serie_diametros_t *)mem_calloc(d->numSeries, sizeof(serie_diametros_t)) : NULL;
    for (uint16_t i = 0; i < d->numSeries; i++) copia_serie(&d->serie[i], &DatMater.serie[i]);
    // 2. the job's tables
    int32_t n = obra->normaHorm;
    const material_t *bp = &obra->acero_barras_pilares, *ep = &obra->acero_estr_pilares;
    // The column table needs both the bar and the stirrup steel. The walls reuse these two steels:
    // vertical bars take the column bar steel and horizontal bars the stirrup steel.
    d->tablaPil = tabpil_crea(n, bp->serie, diams(obra, bp), ep->serie, diams(obra, ep));
    d->tablaPantV = tabpant_carga_primera(n, bp->serie, diams(obra, bp), 'V', TABPANT_PANTALLAS);
    d->tablaPantH = tabpant_carga_primera(n, ep->serie, diams(obra, ep), 'H', TABPANT_PANTALLAS);
    const material_t *il = &obra->acero_inf_losas, *sl = &obra->acero_sup_losas;
    d->tablaLosasInf = tablosas_carga_primera_losas(n, il->serie, diams(obra, il), 'I', FALSO);
    d->tablaLosasSup = tablosas_carga_primera_losas(n, sl->serie, diams(obra, sl), 'S', FALSO);
    const material_t *ilc = &obra->acero_inf_losas_cimentacion, *slc = &obra->acero_sup_losas_cimentacion;
    d->tablaLosasCimInf = tablosas_carga_primera_losas(n, ilc->serie, diams(obra, ilc), 'I', CIERTO);
    d->tablaLosasCimSup = tablosas_carga_primera_losas(n, slc->serie, diams(obra, slc), 'S', CIERTO);
    // The bottom steel of the floors feeds two tables and the top steel three, the extra one being
    // tablaUniSup. Changing one of these steels therefore affects several tables.
    const material_t *fi = &obra->acero_inf_forjados, *fs = &obra->acero_sup_forjados;
    d->tablaRetiInf = tablosas_carga_primera_reti(n, fi->serie, diams(obra, fi), 'I');
    d->tablaAbacosInf = tablosas_carga_primera_abacos(n, fi->serie, diams(obra, fi), 'I');
    d->tablaRetiSup = tablosas_carga_primera_reti(n, fs->serie, diams(obra, fs), 'S');
    d->tablaAbacosSup = tablosas_carga_primera_abacos(n, fs->serie, diams(obra, fs), 'S');
    d->tablaUniSup = tablosas_carga_primera_uni(n, fs->serie, diams(obra, fs), 'S');
    const material_t *pz = &obra->acero_punzonamiento, *pzc = &obra->acero_punzonamiento_cimentacion;
    d->tablaPunz = tablosas_carga_primera_punz(n, pz->serie, diams(obra, pz), FALSO);
    d->tablaPunzCim = tablosas_carga_primera_punz(n, pzc->serie, diams(obra, pzc), CIERTO);
    // 3. options of the concrete code
    d->opcPil = opccalc_lee_opcpil(n);
    // The panel options are read before the beam options because the next call receives the
    // address of this pointer.
    d->opcPanyos = opcpanyo_lee(n);
    d->opcVigas = opccalc_lee_opcvigas(n, &d->opcPanyos);
    d->opcMurFab = opmurfab_lee_defecto(n);
    // 4. the tables of every beam series, ordinary then foundation
    for (uint16_t i = 0; i < d->VigasNormales.numSeries; i++) crea_tablas_serie(obra, &d->VigasNormales.serie[i], FALSO);
    for (uint16_t i = 0; i < d->VigasCimentacion.numSeries; i++)
        crea_tablas_serie(obra, &d->VigasCimentacion.serie[i], CIERTO);
}

// Takes the address of the pointer so that it can be cleared after the release. A table that is
// NULL is skipped, and libera must be the function that matches the table's loader.
static void libera_tabla(tabla_armado_t **t, void (*libera)(tabla_armado_t *))
{
    if (*t != NULL) libera(*t);
    *t = NULL;
}

// Undoes obra_crea_datos_res, including the tables inside each beam series, but keeps the series
// and their steels. Those have their own release functions, which must run after this one.
void obra_libera_datos_res(obra_t *obra)
{
    datosRes_t *d = &obra->datosRes;
    for (uint16_t i = 0; i < d->numSeries; i++) libera_serie(&d->serie[i]);
    if (d->serie != NULL) mem_free(d->serie);
    d->serie = NULL;
    d->numSeries = 0;
    libera_tabla(&d->tablaPil, tabpil_libera);
    libera_tabla(&d->tablaPantV, tabpant_libera);
    libera_tabla(&d->tablaPantH, tabpant_libera);
    libera_tabla(&d->tablaLosasInf, tablosas_libera_losas);
    libera_tabla(&d->tablaLosasSup, tablosas_libera_losas);
    libera_tabla(&d->tablaLosasCimInf, tablosas_libera_losas);
    libera_tabla(&d->tablaLosasCimSup, tablosas_libera_losas);
    libera_tabla(&d->tablaRetiInf, tablosas_libera_reti);
    libera_tabla(&d->tablaRetiSup, tablosas_libera_reti);
    libera_tabla(&d->tablaAbacosInf, tablosas_libera_abacos);
    libera_tabla(&d->tablaAbacosSup, tablosas_libera_abacos);
    libera_tabla(&d->tablaUniSup, tablosas_libera_uni);
    libera_tabla(&d->tablaPunz, tablosas_libera_diam);
    libera_tabla(&d->tablaPunzCim, tablosas_libera_diam);
    if (d->opcPil != NULL) opccalc_libera_opcpil(d->opcPil);
    if (d->opcPanyos != NULL) opcpanyo_libera(d->opcPanyos);
    if (d->opcVigas != NULL) opccalc_libera_opcvigas(d->opcVigas);
    if (d->opcMurFab != NULL) opmurfab_libera(d->opcMurFab);
    d->opcPil = NULL;
    d->opcPanyos = NULL;
    d->opcVigas = NULL;
    d->opcMurFab = NULL;
    // The beam lists must still exist here, because their tables can be reached only through them;
    // releasing the series first would lose the tables.
    ASERTO(d->VigasNormales.numSeries >= 1 && d->VigasNormales.serie != NULL);
    ASERTO(d->VigasCimentacion.numSeries >= 1 && d->VigasCimentacion.serie != NULL);
    for (uint16_t i = 0; i < d->VigasNormales.numSeries; i++) libera_tablas_serie(&d->VigasNormales.serie[i]);
    for (uint16_t i = 0; i < d->VigasCimentacion.numSeries; i++) libera_tablas_serie(&d->VigasCimentacion.serie[i]);
}

// ---------------------------------------------------------------- code changes

static BOOL sin_calculo(const obra_t *obra)
{
    // A calculation belongs to the codes it was made with, so the code changes below do nothing
    // while the job is calculada or has results. The caller has to delete both beforehand.
    ASERTO(!obra->calculada && !obra->con_resultados);
    return !obra->calculada && !obra->con_resultados;
}

void obra_cambia_norma_hormigon(obra_t *obra, int32_t norma)
{
    if (!sin_calculo(obra)) return;
    // The order matters: tables and materials are released while the old catalogue is still
    // loaded, because the release checks indices against it. Only then is the new one read, and
    // defaults come before the tables, which take their series from them.
    obra_libera_datos_res(obra);
    obra_libera_materiales_horm(obra);
    obra->normaHorm = norma;
    dmater_lee_datmater(norma, 1);
    obra_materiales_horm_defecto(obra);
    obra_crea_datos_res(obra);
    // Only a job with a structure has datosCalc, which holds the combination groups chosen for
    // each use; without a structure it must be NULL.
    if (obra->con_estructura) {
        ASERTO_PUNTERO(obra->datosCalc);
        if (obra->datosCalc == NULL) return;
        obcmb_abre_grupos(obra, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
        datosCalc_t *dc = obra->datosCalc;
        // The uses the concrete code governs: concrete, foundations, displacements.
        dc->grupoCmbHormigon = dc->grupoCmbCimentacT = dc->grupoCmbDesplazam = 0;
        // Each choice restarts from 0, because a group number from the old code need not mean the
        // same in the new one. The call receives the address so that it can set the number.
        grupocmb_ajusta_grupo(CMB_HORMIGON, &dc->grupoCmbHormigon);
        grupocmb_ajusta_grupo(CMB_CIMENTACT, &dc->grupoCmbCimentacT);
        grupocmb_ajusta_grupo(CMB_DESPLAZAM, &dc->grupoCmbDesplazam);
    } else {
        ASERTO(obra->datosCalc == NULL);
    }
}

void obra_cambia_norma_acero_conf(obra_t *obra, int32_t norma)
{
    // Only slot 14 is replaced. The design data stay as they are, since their tables are built
    // from bar steels and the concrete code alone.
    if (!sin_calculo(obra)) return;
    obra_libera_materiales_conf(obra);
    obra->normaAceroConf = norma;
    dmater_lee_acerocnf(norma);
    obra_materiales_conf_defecto(obra);
    if (obra->con_estructura && obra->datosCalc != NULL) {
        obcmb_abre_grupos(obra, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
        grupocmb_ajusta_grupo(CMB_ACERO_CON, &obra->datosCalc->grupoCmbAceroCon);
    }
}

void obra_cambia_norma_acero_lam(obra_t *obra, int32_t norma)
{
    if (!sin_calculo(obra)) return;
    // As with the other codes, the slots are released before acerolam_lee replaces the lists that
    // their indices are checked against. Profiles and bolts both return to the new defaults, so an
    // earlier choice of steel is lost.
    obra_libera_materiales_lam(obra);
    obra->normaAceroLam = norma;
    acerolam_lee(norma);
    obra_materiales_lam_defecto(obra);
    if (obra->con_estructura && obra->datosCalc != NULL) {
        obcmb_abre_grupos(obra, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
        grupocmb_ajusta_grupo(CMB_ACERO_LAM, &obra->datosCalc->grupoCmbAceroLam);
    }
}

// Adds the storeys of each column to the change of code. The pieces are updated last, when the new
// catalogue and the job's new materials are in place.
void obra_cambia_norma_hormigon_y_piezas(obra_t *obra, int32_t norma)
{
    obra_cambia_norma_hormigon(obra, norma);
    // One flag serves the whole double loop: its address goes to every call, so what one piece
    // records in it is seen by the next.
    BOOL avisado = FALSO;
    for (uint16_t i = 0; i < obra->numPilares; i++)
        for (uint16_t k = 0; k < obra->pilar[i].numPlantas; k++)
            descpiez_actualiza_hormigon(obra->pilar[i].planta[k].pieza, &avisado);
}

void obra_cambia_norma_acero_lam_y_piezas(obra_t *obra, int32_t norma)
{
    obra_cambia_norma_acero_lam(obra, norma);
    // Base plates and storey pieces have separate flags, so a notice recorded for one kind does
    // not count for the other. Both last for all the columns.
    BOOL avisado_placa = FALSO, avisado = FALSO;
    for (uint16_t i = 0; i < obra->numPilares; i++) {
        pilar_t *p = &obra->pilar[i];
        // A column without a base plate has no such data and goes straight on to its storeys.
        if (p->dat_placa_anclaje != NULL) datancl_actualiza_norma(p->dat_placa_anclaje, &avisado_placa);
        for (uint16_t k = 0; k < p->numPlantas; k++) descpiez_actualiza_acero(p->planta[k].pieza, &avisado);
    }
}

BOOL obra_pon_norma_hormigon_prueba(int32_t norma, obra_t *obra)
{
    // If the job already has this code, nothing is deleted or rebuilt and only the combination
    // groups are examined. Otherwise the calculation goes first, because the change is refused
    // while it exists; the service that deletes it is optional and is tested before use.
    if (norma != obra->normaHorm) {
        if (entpil_servicios()->dgcalc_borra_calculo != NULL) entpil_servicios()->dgcalc_borra_calculo(obra);
        obra_cambia_norma_hormigon_y_piezas(obra, norma);
        obcmb_rehace_hipotesis(obra);
    }
    // FALSO means that the job cannot be used with this code: there is no combination group for
    // concrete, or the job has no datosCalc. The change of code made above is not undone.
    if (grupocmb_num_grupos(CMB_HORMIGON) == 0) return FALSO;
    datosCalc_t *dc = obra->datosCalc;
    if (dc == NULL) return FALSO;
    // Only missing choices are completed: a group of 0 becomes 1, while a group already set, say
    // 2, is kept.
    if (dc->grupoCmbDesplazam == 0) dc->grupoCmbDesplazam = 1;
    if (dc->grupoCmbHormigon == 0) dc->grupoCmbHormigon = 1;
    return CIERTO;
}
