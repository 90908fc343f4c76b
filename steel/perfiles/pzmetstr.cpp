// pzmetstr.cpp - the steel member record: constructors, checks, copy,
// comparison, release and the binary record with its older versions.
//
// Departures (each a damaged or foreign record met while a job is read):
//   - a record of an unknown version, an undecodable old code, a pair of
//     types the table does not allow, attributes that do not match the
//     pair, or a profile that disagrees with its attributes were assertions,
//     after which the member was built half-valid; here each is the file's
//     read error, and the parts already read are freed first;
//   - a record of versions 3 to 8 whose profile description carries a type
//     other than the one its codes give is refused the same way, rather
//     than built with the wrong profile.
#define MODULO_FUENTE "pzmetstr (PIEZAMET)"

#include "pzmetstr.h"

#include <climits>

#include "defperf.h"
#include "perdefec.h"
#include "serperf.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"

// Records below this version are refused by both pzmetstr_lee and pzmetstr_tipos_version_antigua.
#define PIEZAMET_VERSION_MINIMA 3
#define PIEZAMET_VERSION_CON_LOSA 7   // slab and concrete blocks from here on
#define PIEZAMET_VERSION_CON_TIPOS 8  // the two types instead of one combined code

// The ten attribute flags of a pair, in the record's field order.
struct atributos_t {
    // The first flag says whether the pair is allowed at all; each of the others says whether the
    // pointer of that name in the member must be set.
    BOOL compatible, cartelas, canto, separacion, rigid_alma, sold_longit, platabanda, union_generica, presillas,
        losa, hormigon;
};

// Gathers the output parameters of the table query in one value. They all have the same type, so
// two swapped arguments would compile and silently exchange two attributes; keep the order when a
// flag is added.
static atributos_t atributos_de(uint16_t tipo_perfil, uint16_t tipo_pieza)
{
    atributos_t a;
    pzmetdef_atributos(tipo_perfil, tipo_pieza, &a.compatible, &a.cartelas, &a.canto, &a.separacion, &a.rigid_alma,
                       &a.sold_longit, &a.platabanda, &a.union_generica, &a.presillas, &a.losa, &a.hormigon);
    return a;
}

// A pair the compatibility table can be asked about without an internal error.
static bool tipos_consultables(uint16_t tipo_perfil, uint16_t tipo_pieza)
{
    // Both numbers may come straight from a file, so the ranges are tested as well as the two
    // generic profiles.
    return tipo_perfil < DEFPERF_NUM_TIPOS_PERFIL && tipo_perfil != DEFPERF_RECTANGULO_MACIZO_GENERICO &&
           tipo_perfil != DEFPERF_PERFIL_GENERICO && tipo_pieza < PIEZAMET_NUM_TIPOS;
}

static bool presente(const void *p) { return p != NULL; }

// The invariant, without reporting.
static bool invariante(const miembro_metalico_t *p)
{
    // The order matters: the pointers are tested before they are followed, and the types before
    // the table is asked about them.
    if (p == NULL || p->perfil == NULL || !tipos_consultables(p->perfil->tipo_perfil, p->tipo_pieza)) return false;
    const atributos_t a = atributos_de(p->perfil->tipo_perfil, p->tipo_pieza);
    // Presence must match in both directions: a part the pair requires but that is missing fails,
    // and so does a part that is set though the pair has none. The casts reduce each BOOL to true
    // or false before the comparison.
    return a.compatible && (bool)a.cartelas == presente(p->cartelas) && (bool)a.canto == presente(p->canto) &&
           (bool)a.separacion == presente(p->separacion) && (bool)a.rigid_alma == presente(p->rigid_alma) &&
           (bool)a.sold_longit == presente(p->sold_longit) && (bool)a.platabanda == presente(p->platabanda) &&
           (bool)a.union_generica == presente(p->union_generica) && (bool)a.presillas == presente(p->presillas) &&
           (bool)a.losa == presente(p->losa) && (bool)a.hormigon == presente(p->hormigon);
}

// Frees every part of a record, checked or not (a record being refused).
static void libera_partes(miembro_metalico_t *p)
{
    // Unlike pzmetstr_libera, this makes no check first, since a record being refused may well
    // break the invariant. It frees the parts but not the record itself, which in pzmetstr_lee is
    // a local variable, and then clears it so that no freed pointer remains.
    if (p->perfil != NULL) descperf_libera(&p->perfil);
    mem_free(p->cartelas);
    mem_free(p->canto);
    mem_free(p->separacion);
    mem_free(p->rigid_alma);
    mem_free(p->sold_longit);
    mem_free(p->platabanda);
    mem_free(p->union_generica);
    mem_free(p->presillas);
    mem_free(p->losa);
    mem_free(p->hormigon);
    *p = miembro_metalico_t{};
}

/* ---------------------------------------------------------------- constructors */

miembro_metalico_t *pzmetstr_crea(uint16_t tipo_pieza, descr_perfil_t *perfil, cartelas_t *cartelas,
                                  alma_variable_t *canto, separacion_t *separacion, rigidizadores_t *rigid_alma,
                                  soldadura_t *sold_longit, platabanda_t *platabanda, uniongen_t *union_generica,
                                  presilla_t *presillas, losahorm_t *losa, methorm_t *hormigon)
{
    // The record takes over the pointers as they are given, without copying, so the caller must
    // not free them afterwards; pzmetstr_libera does. A NULL means that the member lacks that
    // part.
    miembro_metalico_t *p = (miembro_metalico_t *)mem_calloc(1, sizeof(miembro_metalico_t));
    p->perfil = perfil;
    p->tipo_pieza = tipo_pieza;
    p->cartelas = cartelas;
    p->canto = canto;
    p->separacion = separacion;
    p->rigid_alma = rigid_alma;
    p->sold_longit = sold_longit;
    p->platabanda = platabanda;
    p->union_generica = union_generica;
    p->presillas = presillas;
    p->losa = losa;
    p->hormigon = hormigon;
    // The check only reports: its result is not used, and the record is returned even when the
    // parts do not match the pair of types.
    pzmetstr_verifica_pieza(p);
    return p;
}

miembro_metalico_t *pzmetstr_crea_de_series(uint16_t tipo_pieza, const array_t *series_perfiles,
                                            uint16_t indice_serie, uint16_t indice_perfil, cartelas_t *cartelas,
                                            alma_variable_t *canto, separacion_t *separacion,
                                            rigidizadores_t *rigid_alma, soldadura_t *sold_longit,
                                            platabanda_t *platabanda, uniongen_t *union_generica,
                                            presilla_t *presillas, losahorm_t *losa, methorm_t *hormigon)
{
    descr_perfil_t *perfil = descperf_crea_de_serie(indice_serie, indice_perfil, series_perfiles);
    miembro_metalico_t *p = pzmetstr_crea(tipo_pieza, perfil, cartelas, canto, separacion, rigid_alma, sold_longit,
                                          platabanda, union_generica, presillas, losa, hormigon);
    // pzmetstr_crea has checked only which parts are present; this second check also compares the
    // profile with its series and tests separation and plate thickness.
    pzmetstr_verifica_pieza_con_series(p, series_perfiles);
    return p;
}

miembro_metalico_t *pzmetstr_crea_independiente(uint16_t tipo_perfil, uint16_t tipo_pieza,
                                                const array_t *datos_perfil, cartelas_t *cartelas,
                                                alma_variable_t *canto, separacion_t *separacion,
                                                rigidizadores_t *rigid_alma, soldadura_t *sold_longit,
                                                platabanda_t *platabanda, uniongen_t *union_generica,
                                                presilla_t *presillas, losahorm_t *losa, methorm_t *hormigon,
                                                const array_t *series_perfiles)
{
    // An independent profile carries its own data, so both series indices are filled with
    // USHRT_MAX instead of a real position.
    descr_perfil_t *perfil =
        descperf_crea(tipo_perfil, DESCPERF_INDEPENDIENTE, USHRT_MAX, USHRT_MAX, NULL, datos_perfil, series_perfiles);
    return pzmetstr_crea(tipo_pieza, perfil, cartelas, canto, separacion, rigid_alma, sold_longit, platabanda,
                         union_generica, presillas, losa, hormigon);
}

miembro_metalico_t *pzmetstr_crea_de_series_por_defecto(const array_t *series_perfiles,
                                                        const uint16_t *indice_serie)
{
    ASERTO_PUNTERO(series_perfiles);
    if (series_perfiles == NULL) return NULL;
    const uint32_t num_series = arr_GetNumElementos(series_perfiles);
    // UINT32_MAX stands for no series chosen. It also ends the search loop at the first match and
    // leads to the NULL return when nothing suits.
    uint32_t elegida = UINT32_MAX;
    if (indice_serie != NULL) {
        ASERTO(*indice_serie < num_series);
        // A series named by the caller is taken whatever its family; the family filter applies
        // only to the search below.
        if (*indice_serie < num_series) elegida = *indice_serie;
    } else {
        ASERTO(num_series >= 1);
        ASERTO(num_series < 10000);
        // Takes the first series of the rolled, built-up or cold-formed family. If series 0 is of
        // another family and series 1 is rolled, elegida becomes 1.
        for (uint32_t i = 0; i < num_series && elegida == UINT32_MAX; i++) {
            const serie_t *s = (const serie_t *)arr_GetPuntero(series_perfiles, i);
            const int familia = defperf_familia_tipo_perfil(s->tipo_perfil);
            if (familia == DEFPERF_FAMILIA_LAMINADO || familia == DEFPERF_FAMILIA_ARMADO ||
                familia == DEFPERF_FAMILIA_CONFORMADO)
                elegida = i;
        }
    }
    if (elegida == UINT32_MAX) return NULL;
    const serie_t *serie = (const serie_t *)arr_GetPuntero(series_perfiles, elegida);
    ASERTO(serperf_num_perfiles(serie) > 0);
    if (serperf_num_perfiles(serie) == 0) return NULL;
    uint16_t tipo_pieza = 0;
    // Takes the lowest member type that the table allows with this profile type, so the order of
    // the member types decides the default.
    while (tipo_pieza < PIEZAMET_NUM_TIPOS && !pzmetdef_tipo_perfil_y_pieza_compatibles(serie->tipo_perfil, tipo_pieza))
        tipo_pieza++;
    ASERTO(tipo_pieza < PIEZAMET_NUM_TIPOS);
    if (tipo_pieza >= PIEZAMET_NUM_TIPOS) return NULL;
    const atributos_t a = atributos_de(serie->tipo_perfil, tipo_pieza);
    // Only the depth and the web stiffeners are created below; the other attributes are passed as
    // NULL. If the table came to demand another one for the lowest compatible type, it would have
    // to be created here as well.
    ASERTO(a.cartelas == FALSO && a.separacion == FALSO && a.sold_longit == FALSO && a.platabanda == FALSO &&
           a.union_generica == FALSO && a.presillas == FALSO && a.losa == FALSO && a.hormigon == FALSO);
    alma_variable_t *canto = a.canto ? cantovar_crea(0.1, 0.1) : NULL;
    rigidizadores_t *rigid_alma = a.rigid_alma ? rigalma_crea(FALSO, 0.0) : NULL;
    // Uses the first profile of the series, which the count test above has shown to exist. The
    // cast loses nothing: a given index is already 16 bits wide, and the search asserts fewer than
    // 10000 series.
    return pzmetstr_crea_de_series(tipo_pieza, series_perfiles, (uint16_t)elegida, 0, NULL, canto, NULL, rigid_alma,
                                   NULL, NULL, NULL, NULL, NULL, NULL);
}

miembro_metalico_t *pzmetstr_crea_armada_por_defecto(const array_t *series_perfiles)
{
    array_t *datos = NULL, *def_defecto = NULL;
    // The two arrays filled here belong to this function and are destroyed once the member is
    // built.
    perdefec_perfil_por_defecto(DEFPERF_DOBLETE_ARMADA, &datos, &def_defecto);
    // Web stiffeners are passed because this pair of types calls for them; the remaining
    // attributes are NULL.
    miembro_metalico_t *p =
        pzmetstr_crea_independiente(DEFPERF_DOBLETE_ARMADA, PIEZAMET_SIMPLE, datos, NULL, NULL, NULL,
                                    rigalma_crea(FALSO, 0.0), NULL, NULL, NULL, NULL, NULL, NULL, series_perfiles);
    arr_Destruir(datos);
    arr_Destruir(def_defecto);
    return p;
}

miembro_metalico_t *pzmetstr_crea_por_defecto(const array_t *series_perfiles)
{
    miembro_metalico_t *p = NULL;
    if (series_perfiles != NULL) {
        ASERTO(arr_GetNumElementos(series_perfiles) > 0);
        if (arr_GetNumElementos(series_perfiles) > 0) p = pzmetstr_crea_de_series_por_defecto(series_perfiles, NULL);
    }
    // The built-up default is the fallback for three cases: no series array, an empty one, or one
    // from which no default member could be made.
    return p != NULL ? p : pzmetstr_crea_armada_por_defecto(series_perfiles);
}

/* ---------------------------------------------------------------- copy, release, comparison */

miembro_metalico_t *pzmetstr_copia(const miembro_metalico_t *pieza, array_t *series_perfiles)
{
    // A member that breaks the invariant is not copied, and the caller gets NULL.
    if (!pzmetstr_verifica_pieza(pieza)) return NULL;
    // Each part is duplicated by its own module, which is also called with NULL for the parts this
    // member lacks. The constructor then checks the copy like any new member.
    return pzmetstr_crea(pieza->tipo_pieza, descperf_copia(pieza->perfil, series_perfiles),
                         cartela_copia(pieza->cartelas), cantovar_copia(pieza->canto),
                         separvar_copia(pieza->separacion), rigalma_copia(pieza->rigid_alma),
                         soldlong_copia(pieza->sold_longit), plataban_copia(pieza->platabanda),
                         uniongen_copia(pieza->union_generica), presilla_copia(pieza->presillas),
                         losahorm_copia(pieza->losa), methorm_copia(pieza->hormigon));
}

void pzmetstr_libera(miembro_metalico_t *pieza)
{
    if (pieza == NULL) return;
    // The result is ignored on purpose: a member that fails the check is reported but still freed.
    pzmetstr_verifica_pieza(pieza);
    descperf_libera(&pieza->perfil);
    cartela_libera(pieza->cartelas, NULL);
    cantovar_libera(pieza->canto);
    separvar_libera(pieza->separacion);
    rigalma_libera(pieza->rigid_alma);
    mem_free(pieza->sold_longit);
    plataban_libera(pieza->platabanda);
    uniongen_libera(pieza->union_generica);
    presilla_libera(pieza->presillas);
    losahorm_libera(pieza->losa);
    methorm_libera(pieza->hormigon);
    // The record goes last, because the parts are reached through it.
    mem_free(pieza);
}

// Both present and equal, or the first absent.
template <typename T> static bool igual(const T *a, const T *b, BOOL (*iguales)(const T *, const T *))
{
    // An absent first part is enough for equality, without looking at the second. This holds only
    // because the caller has already shown that both members satisfy the invariant with the same
    // pair of types, so they have the same parts.
    if (a == NULL) return true;
    return b != NULL && iguales(a, b);
}

BOOL pzmetstr_piezamet_iguales(const miembro_metalico_t *pieza1, const miembro_metalico_t *pieza2)
{
    if (!pzmetstr_verifica_pieza(pieza1) || !pzmetstr_verifica_pieza(pieza2)) return FALSO;
    // Equal types come before the comparison of parts: together with the two checks above they
    // guarantee that both members carry the same attributes, which igual depends on.
    if (pieza1->perfil->tipo_perfil != pieza2->perfil->tipo_perfil || pieza1->tipo_pieza != pieza2->tipo_pieza)
        return FALSO;
    if (!descperf_iguales(pieza1->perfil, pieza2->perfil)) return FALSO;
    return igual(pieza1->cartelas, pieza2->cartelas, cartela_iguales) &&
                   igual(pieza1->canto, pieza2->canto, cantovar_iguales) &&
                   igual(pieza1->separacion, pieza2->separacion, separvar_iguales) &&
                   igual(pieza1->rigid_alma, pieza2->rigid_alma, rigalma_iguales) &&
                   igual(pieza1->sold_longit, pieza2->sold_longit, soldlong_iguales) &&
                   igual(pieza1->platabanda, pieza2->platabanda, plataban_iguales) &&
                   igual(pieza1->union_generica, pieza2->union_generica, uniongen_iguales) &&
                   igual(pieza1->presillas, pieza2->presillas, presilla_iguales) &&
                   igual(pieza1->losa, pieza2->losa, losahorm_iguales) &&
                   igual(pieza1->hormigon, pieza2->hormigon, methorm_iguales)
               ? CIERTO
               : FALSO;
}

/* ---------------------------------------------------------------- checks */

BOOL pzmetstr_verifica_pieza(const miembro_metalico_t *pieza)
{
    ASERTO_PUNTERO(pieza);
    if (pieza == NULL) return FALSO;
    ASERTO_PUNTERO(pieza->perfil);
    if (pieza->perfil == NULL) return FALSO;
    // The range is tested before the table is asked, since atributos_de passes the number straight
    // on.
    ASERTO_TEXTO(pieza->tipo_pieza < PIEZAMET_NUM_TIPOS, "i < PIEZAMET_NUM_TIPOS");
    if (pieza->tipo_pieza >= PIEZAMET_NUM_TIPOS) return FALSO;
    const atributos_t a = atributos_de(pieza->perfil->tipo_perfil, pieza->tipo_pieza);
    // One assertion for each attribute, so that the report points at the part that is wrong
    // instead of at the member as a whole.
    ASERTO(a.compatible == CIERTO);
    ASERTO((bool)a.cartelas == presente(pieza->cartelas));
    ASERTO((bool)a.canto == presente(pieza->canto));
    ASERTO((bool)a.separacion == presente(pieza->separacion));
    ASERTO((bool)a.rigid_alma == presente(pieza->rigid_alma));
    ASERTO((bool)a.sold_longit == presente(pieza->sold_longit));
    ASERTO((bool)a.platabanda == presente(pieza->platabanda));
    ASERTO((bool)a.union_generica == presente(pieza->union_generica));
    ASERTO((bool)a.presillas == presente(pieza->presillas));
    ASERTO((bool)a.losa == presente(pieza->losa));
    ASERTO((bool)a.hormigon == presente(pieza->hormigon));
    // The assertions above report, but the answer comes from invariante. An attribute added to the
    // member must go into both lists, or the report and the result will disagree.
    return invariante(pieza) ? CIERTO : FALSO;
}

BOOL pzmetstr_perfil_y_atributos_compatibles(const miembro_metalico_t *pieza, const array_t *series_perfiles)
{
    if (!pzmetstr_verifica_pieza(pieza)) return FALSO;
    // A misfit is returned without an assertion, because pzmetopr_pieza_con_perfil uses this test
    // to try profiles that may not fit. pzmetstr_verifica_pieza_con_series adds the assertion for
    // members that must fit.
    BOOL bien = separvar_admisible(pieza->perfil->tipo_perfil, pieza->tipo_pieza, pieza->separacion);
    if (bien && pieza->platabanda != NULL) {
        // The profile data are fetched only when there is a plate to measure against them. The
        // array belongs to this function and is destroyed after the test.
        array_t *datos = descperf_datos(pieza->perfil, series_perfiles);
        bien = plataban_espesor_admisible(datos, pieza->perfil->tipo_perfil, pieza->platabanda);
        arr_Destruir(datos);
    }
    return bien;
}

BOOL pzmetstr_verifica_pieza_con_series(const miembro_metalico_t *pieza, const array_t *series_perfiles)
{
    if (!pzmetstr_verifica_pieza(pieza)) return FALSO;
    // The profile is checked against the series first, because the compatibility test that follows
    // may read its data from them.
    if (!descperf_comprueba(pieza->perfil, series_perfiles)) return FALSO;
    const BOOL compatibles = pzmetstr_perfil_y_atributos_compatibles(pieza, series_perfiles);
    ASERTO(compatibles == CIERTO);
    return compatibles;
}

/* ---------------------------------------------------------------- files */

void pzmetstr_graba(const miembro_metalico_t *pieza, array_t *series_perfiles, const double *longitud_pieza,
                    FILE *fichero)
{
    // For a member that fails the check nothing is written, not even the version byte.
    if (!pzmetstr_verifica_pieza(pieza)) return;
    // The order of these writes is the file format, and pzmetstr_lee reads in the same order. Each
    // part's function is called even when the part is NULL, so the reader can call its
    // counterparts without knowing which attributes exist. The profile type has no field here; the
    // reader takes it from the profile description.
    bin_graba_byte(PIEZAMET_VERSION_FICHERO, fichero);
    bin_graba_ushort(pieza->tipo_pieza, fichero);
    descperf_graba(pieza->perfil, fichero, series_perfiles);
    cartela_graba(pieza->cartelas, fichero, longitud_pieza);
    cantovar_graba(pieza->canto, fichero);
    separvar_graba(pieza->separacion, fichero);
    rigalma_graba(pieza->rigid_alma, fichero);
    soldlong_graba(pieza->sold_longit, fichero);
    plataban_graba(pieza->platabanda, fichero);
    uniongen_graba(pieza->union_generica, fichero);
    presilla_graba(pieza->presillas, fichero);
    losahorm_graba(pieza->losa, fichero);
    methorm_graba(pieza->hormigon, fichero);
}

// A record that cannot be a member: its parts go, then the file's read error.
[[noreturn]] static void rechaza(miembro_metalico_t *parcial, FILE *fichero)
{
    // The parts are freed first because the read error does not come back here.
    libera_partes(parcial);
    vio_error_lectura(fichero);
}

miembro_metalico_t *pzmetstr_lee(array_t *series_perfiles, FILE *fichero, const double *longitud_pieza)
{
    const BYTE version = bin_lee_byte(fichero);
    if (version < PIEZAMET_VERSION_MINIMA || version > (unsigned char)PIEZAMET_VERSION_FICHERO)
        vio_error_lectura(fichero);
    uint16_t tipo_pieza = 0, tipo_perfil = 0;
    BOOL crear_rigidizadores_alma = FALSO;
    if (version >= PIEZAMET_VERSION_CON_TIPOS) {
        // Version 8 stores the profile type and then the member type; later versions store only
        // the member type. Versions 3 to 7 hold one combined code, which the other branch decodes.
        if (version == PIEZAMET_VERSION_CON_TIPOS) tipo_perfil = bin_lee_ushort(fichero);
        tipo_pieza = bin_lee_ushort(fichero);
    } else {
        pzmetstr_tipos_version_antigua(version, fichero, &tipo_pieza, &tipo_perfil, &crear_rigidizadores_alma);
    }
    const BOOL con_tipo_antiguo = version <= PIEZAMET_VERSION_CON_TIPOS;
    // Tested before the type is handed to descperf_lee as the expected one. For newer records
    // tipo_perfil is still 0 here and means nothing yet.
    if (con_tipo_antiguo && tipo_perfil >= DEFPERF_NUM_TIPOS_PERFIL) vio_error_lectura(fichero);

    // The parts gather in a local record that starts empty, so at any later step rechaza can free
    // exactly what has been read so far.
    miembro_metalico_t p{};
    p.tipo_pieza = tipo_pieza;
    // Old records pass the type already known; newer ones pass NULL, and the description supplies
    // it.
    p.perfil = descperf_lee(fichero, series_perfiles, con_tipo_antiguo ? &tipo_perfil : NULL);
    if (con_tipo_antiguo && p.perfil->tipo_perfil != tipo_perfil) rechaza(&p, fichero);
    // From here on tipo_perfil is valid for every version.
    tipo_perfil = p.perfil->tipo_perfil;

    p.cartelas = cartela_lee(fichero, longitud_pieza);
    p.canto = cantovar_lee(fichero);
    p.separacion = separvar_lee(fichero);
    p.rigid_alma = rigalma_lee(fichero);
    p.sold_longit = soldlong_lee(fichero);
    p.platabanda = plataban_lee(fichero);
    p.union_generica = uniongen_lee(fichero);
    p.presillas = presilla_lee(fichero);
    // In earlier records both pointers stay NULL, so a pair of types that requires a slab or
    // concrete is refused by the invariant test below.
    if (version >= PIEZAMET_VERSION_CON_LOSA) {
        p.losa = losahorm_lee(fichero);
        p.hormigon = methorm_lee(fichero);
    }
    if (crear_rigidizadores_alma) {
        // Whatever stiffeners the record held are replaced by default ones. This comes before the
        // step for the built-up T, which refuses an old record that has no stiffeners.
        mem_free(p.rigid_alma);
        p.rigid_alma = rigalma_crea(FALSO, 0.0);
    }
    if (version < 6 && tipo_perfil == DEFPERF_TE_ARMADA) {
        // the built-up T carried web stiffeners then; it has none now
        if (tipo_pieza != PIEZAMET_SIMPLE || p.rigid_alma == NULL) rechaza(&p, fichero);
        // Removed so that the member meets today's table; left in place, they would make the
        // invariant test refuse the record.
        mem_free(p.rigid_alma);
        p.rigid_alma = NULL;
    }
    // Uses the silent form of the check, so a damaged file ends in a read error and not in a
    // string of assertions. It also catches a member type out of range, which has not been tested
    // until now.
    if (!invariante(&p)) rechaza(&p, fichero);
    const BOOL cabe = separvar_admisible(tipo_perfil, tipo_pieza, p.separacion);
    array_t *datos = descperf_datos(p.perfil, series_perfiles);
    const BOOL espesor = plataban_espesor_admisible(datos, tipo_perfil, p.platabanda);
    // Both results are worked out before either is judged, so that the data array is destroyed
    // first; rechaza does not return and frees only the parts of the record.
    arr_Destruir(datos);
    if (!cabe || !espesor) rechaza(&p, fichero);

    // The new member takes over the parts, so the local record must not be freed after this.
    miembro_metalico_t *pieza = pzmetstr_crea(p.tipo_pieza, p.perfil, p.cartelas, p.canto, p.separacion, p.rigid_alma,
                                              p.sold_longit, p.platabanda, p.union_generica, p.presillas, p.losa,
                                              p.hormigon);
    pzmetstr_verifica_pieza_con_series(pieza, series_perfiles);
    return pieza;
}

/* ---------------------------------------------------------------- the old combined code */

// Codes 0 to 81 of the records before version 8: member type, profile type.
static bool par_de_codigo(uint16_t codigo, uint16_t *tipo_pieza, uint16_t *tipo_perfil)
{
    // One run of consecutive codes. Each of the two types comes either from a list, indexed by the
    // distance from the start of the run, or from a fixed value.
    struct tramo_t {
        uint16_t desde, hasta;
        const uint16_t *piezas;   // one a code, or NULL: *pieza_fija
        uint16_t pieza_fija;
        const uint16_t *perfiles; // one a code, or NULL: *perfil_fijo
        uint16_t perfil_fijo;
    };
    // A list needs one entry for each code of every run that uses it: seven here for 17 to 23. The
    // order is part of the old format, so 4 stays ahead of 3.
    static const uint16_t cajon_canal_laminada[] = {4, 3, 5, 6, 7, 8, 9};
    static const uint16_t dobles_canal[] = {3, 5, 6, 7, 8, 9};
    static const uint16_t dobles_angular_laminado[] = {10, 11};
    static const uint16_t dobles_angular_conformado[] = {0, 3, 6, 10, 11, 12, 13};
    static const uint16_t dobles_tecnosteel[] = {0, 3, 4};
    static const uint16_t macizos[] = {16, 18, 20, 23, 24};
    static const uint16_t dobles_angular_rigidizado[] = {0, 10, 11, 12, 13};
    static const uint16_t armados[] = {29, 30, 31};
    static const uint16_t presillas_tecnosteel[] = {5, 6};
    static const tramo_t tramos[] = {
        {0, 15, NULL, 0, NULL, 0},   // the profile type is the code
        {16, 16, NULL, 1, NULL, 0},
        {17, 23, cajon_canal_laminada, 0, NULL, 7},
        {24, 29, dobles_canal, 0, NULL, 1},
        {30, 35, dobles_canal, 0, NULL, 2},
        {36, 37, dobles_angular_laminado, 0, NULL, 8},
        {38, 39, dobles_angular_laminado, 0, NULL, 12},
        {40, 46, dobles_angular_conformado, 0, NULL, 21},
        {47, 53, dobles_angular_conformado, 0, NULL, 22},
        {54, 56, dobles_tecnosteel, 0, NULL, 25},
        {57, 57, NULL, 0, NULL, 26},
        {58, 62, NULL, 0, macizos, 0},
        {63, 67, dobles_angular_rigidizado, 0, NULL, 27},
        {68, 72, dobles_angular_rigidizado, 0, NULL, 28},
        {73, 75, NULL, 0, armados, 0},
        {76, 76, NULL, 14, NULL, 0},
        {77, 77, NULL, 0, NULL, 33},
        {78, 79, presillas_tecnosteel, 0, NULL, 25},
        {80, 80, NULL, 2, NULL, 0},
        {81, 81, NULL, 2, NULL, 10},
    };
    // The runs cover 0 to 81 without gaps or overlaps, so at most one matches and only a code
    // above 81 falls through.
    for (const tramo_t &t : tramos) {
        if (codigo < t.desde || codigo > t.hasta) continue;
        // Code 19 lies in the run 17 to 23, so i = 2 gives member type 5 and profile type 7. Code
        // 60 lies in 58 to 62, so i = 2 gives member type 0 and profile type 20. Code 12 is in the
        // first run and is itself the profile type.
        const uint16_t i = (uint16_t)(codigo - t.desde);
        *tipo_pieza = t.piezas != NULL ? t.piezas[i] : t.pieza_fija;
        *tipo_perfil = t.perfiles != NULL ? t.perfiles[i] : (t.desde == 0 ? codigo : t.perfil_fijo);
        return true;
    }
    // The two outputs are left untouched, so the caller must not use them after this result.
    return false;
}

void pzmetstr_tipos_version_antigua(BYTE version, FILE *fichero, uint16_t *tipo_pieza, uint16_t *tipo_perfil,
                                    BOOL *crear_rigidizadores_alma)
{
    // Only versions 3 to 7 hold a combined code; from version 8 on the types are stored
    // separately.
    if (version < PIEZAMET_VERSION_MINIMA || version >= PIEZAMET_VERSION_CON_TIPOS) vio_error_lectura(fichero);
    uint16_t codigo = bin_lee_ushort(fichero);
    *crear_rigidizadores_alma = FALSO;
    if (version == 3) {
        // Entry i is the later code for version 3 code 77 + i: 78 becomes 10, 84 becomes 77 and 87
        // becomes 80.
        static const uint16_t desde_77[] = {57, 10, 13, 73, 74, 75, 76, 77, 78, 79, 80};
        // Tested on the code as read, before any translation. A version 3 code 10 therefore asks
        // for default stiffeners, while 78, which turns into 10, keeps the ones stored in the
        // record.
        if (codigo == 10 || codigo == 13 || codigo == 57 || (codigo >= 73 && codigo <= 76))
            *crear_rigidizadores_alma = CIERTO;
        else if (codigo >= 77 && codigo <= 87)
            codigo = desde_77[codigo - 77];
    } else if (version == 4) {
        if (codigo == 76) vio_error_lectura(fichero);   // no such code then
        // Version 4 numbers the codes after 76 one higher: 77 becomes 76 and 82 becomes 81.
        // Versions 5 to 7 need no translation.
        if (codigo > 76) codigo--;
    }
    // Codes that no translation has brought down to 81 or less end here, such as 88 in version 3
    // or 83 in version 4, which becomes 82.
    if (!par_de_codigo(codigo, tipo_pieza, tipo_perfil)) vio_error_lectura(fichero);
}
