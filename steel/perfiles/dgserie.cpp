// dgserie.cpp - the series header dialog (see dgserie.h).
//
// Module state: s_d, the record of the dialog that is open (NULL between
// openings; the dialog is modal and opens no other of its kind).
#define MODULO_FUENTE "dgserie (PERFIL2)"

#include "dgserie.h"

#include <cstring>
#include <string>
#include <vector>

#include "ayuda.h"
#include "datmater.h"
#include "defperf.h"
#include "bucledlg.h"
#include "dlginfo.h"
#include "herram.h"
#include "perdefec.h"
#include "popupitm.h"
#include "recurgen.h"
#include "serperf.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vistaper.h"

#define PERFIL2_RECURSOS "/usr/VELK/BRALDEN/PERFIL2"

namespace {
// Working state of the dialog: dgedser_item changes it as the user edits, and dgedser_edita_serie
// copies it out on acceptance. prohibidos belongs to the caller and must outlive the dialog. tipos
// runs parallel to the type pop-up, so a position in the pop-up is an index into tipos.
typedef struct datos_dgedser_t {
    const array_t *prohibidos;
    int familia;
    uint16_t tipo;
    BOOL solo_acero;
    std::string nombre, descripcion;
    std::vector<uint16_t> tipos;   // of the current family, in code order
    qdlog dlg;
} datos_dgedser_t;
}  // namespace

static datos_dgedser_t *s_d = NULL;

static int num_familias(void) { return s_d->solo_acero ? 3 : 4; }
static qitem item(int16_t id) { return dlg_GetItem(s_d->dlg, id); }

static void redibuja_vista(void)
{
    array_t *datos = NULL, *def = NULL;
    // Hands back two arrays that are freed here. The preview needs only datos; def is received
    // just to be released.
    perdefec_perfil_por_defecto(s_d->tipo, &datos, &def);
    vistaper_pon(s_d->dlg, item(IT_DGEDSER_VISTA), s_d->tipo, datos, FALSO);
    if (datos != NULL) arr_Destruir(datos);
    if (def != NULL) arr_Destruir(def);
}

// The types of the current family; the current type stays when it belongs
// to it, else the family's first becomes current.
static void llena_tipos(void)
{
    s_d->tipos.clear();
    // Going through the codes in ascending order gives the pop-up its order.
    for (uint16_t t = 0; t < DEFPERF_NUM_TIPOS_PERFIL; t++)
        if (defperf_familia_tipo_perfil(t) == s_d->familia) s_d->tipos.push_back(t);
    int16_t sel = -1;
    for (size_t i = 0; i < s_d->tipos.size(); i++)
        if (s_d->tipos[i] == s_d->tipo) sel = (int16_t)i;
    // If the family has types {7, 8, 9}, a current type 8 gives sel = 1 and stays, while a current
    // type 3 gives sel = 0 and becomes 7. A family without types leaves the current type alone.
    if (sel < 0) {
        sel = 0;
        if (!s_d->tipos.empty()) s_d->tipo = s_d->tipos[0];
    }
    std::vector<const char *> textos;
    for (uint16_t t : s_d->tipos) textos.push_back(defperf_nombre_tipo_perfil(t));
    h_LlenaPopUp(s_d->dlg, item(IT_DGEDSER_TIPO), textos.data(), (int16_t)textos.size(), sel, 52 / 8, 12);
}

static void llena_familias(void)
{
    std::vector<const char *> textos;
    // The entries are added from family 0 upwards, so a pop-up position is the family code itself
    // and needs no table like tipos.
    for (int f = 0; f < num_familias(); f++) textos.push_back(dmater_nombre_tipo_material(f));
    h_LlenaPopUp(s_d->dlg, item(IT_DGEDSER_FAMILIA), textos.data(), (int16_t)textos.size(), (int16_t)s_d->familia, 0,
                 4);
}

// Turns a missing text into an empty one, since the callers assign the result to a std::string,
// which cannot take NULL.
static const char *texto_de(int16_t id)
{
    const char *t = dlg_GetTextoItem(item(id));
    return t != NULL ? t : "";
}

int16_t dgedser_item(qdlog dlg, qitem it, qevt)
{
    if (s_d == NULL || dlg != s_d->dlg || it == NULL) return 1;
    switch (dlg_GetIdItem(it)) {
    case IT_DGEDSER_FAMILIA: {
        const int16_t f = pop_GetSeleccion(dlg, IT_DGEDSER_FAMILIA);
        // Choosing the family the current type already belongs to is ignored, so the type selected
        // within it is not lost.
        if (f < 0 || f >= num_familias() || f == defperf_familia_tipo_perfil(s_d->tipo)) break;
        s_d->familia = f;
        // Must come before the preview is redrawn, because it moves s_d->tipo to the first type of
        // the new family.
        llena_tipos();
        redibuja_vista();
        break;
    }
    case IT_DGEDSER_TIPO: {
        const int16_t i = pop_GetSeleccion(dlg, IT_DGEDSER_TIPO);
        // A position outside tipos, or the type already current, needs no redraw.
        if (i < 0 || (size_t)i >= s_d->tipos.size() || s_d->tipos[(size_t)i] == s_d->tipo) break;
        s_d->tipo = s_d->tipos[(size_t)i];
        redibuja_vista();
        break;
    }
    case IT_DGEDSER_NOMBRE: s_d->nombre = texto_de(IT_DGEDSER_NOMBRE); break;
    case IT_DGEDSER_DESCRIPCION: s_d->descripcion = texto_de(IT_DGEDSER_DESCRIPCION); break;
    default: break;
    }
    return 1;
}

static int16_t fin(qdlog dlg, int16_t resultado)
{
    // Only acceptance, result 1, is checked; the dialog can be left in other ways with an empty or
    // forbidden name.
    if (s_d == NULL || dlg != s_d->dlg || resultado != 1) return 1;
    // the fields as they stand, also when the last change was not committed
    s_d->nombre = texto_de(IT_DGEDSER_NOMBRE);
    s_d->descripcion = texto_de(IT_DGEDSER_DESCRIPCION);
    // The check is made on the name without trailing blanks, the form in which it is stored later,
    // so adding blanks to a forbidden name does not get it through.
    char *nombre = cad_duplica_sin_blancos_finales(s_d->nombre.c_str());
    const BOOL vacio = cad_es_cadena_en_blanco(nombre);
    int32_t pos = 0;
    // A blank name is not looked up, so it is reported as empty and not as forbidden.
    const BOOL prohibido = !vacio && s_d->prohibidos != NULL &&
                           arr_ExisteCADENA((array_t *)s_d->prohibidos, nombre, &pos);
    cad_libera(nombre);
    if (vacio) {
        di_DlogInfo("%s", msg_texto(PERFIL2_CATALOGO, 119));
        return 0;
    }
    if (prohibido) {
        di_DlogInfo("%s", msg_texto(PERFIL2_CATALOGO, 118));
        return 0;
    }
    return 1;
}

// With no dialog open the answer is VISTAPER_NINGUNO, and -1 for the family below.
uint16_t dgedser_tipo_actual(void) { return s_d != NULL ? s_d->tipo : (uint16_t)VISTAPER_NINGUNO; }
int dgedser_familia_actual(void) { return s_d != NULL ? s_d->familia : -1; }

void dgedser_edita_serie(const array_t *nombresProhibidos, uint16_t *tipoPerfil, char **nombrePerfil,
                         char **descripcionPerfil, BOOL tipo_fijo, BOOL solo_acero, BOOL *aceptado)
{
    if (aceptado != NULL) *aceptado = FALSO;
    ASERTO(tipoPerfil != NULL && nombrePerfil != NULL && descripcionPerfil != NULL);
    if (tipoPerfil == NULL || nombrePerfil == NULL || descripcionPerfil == NULL) return;
    ASERTO(*tipoPerfil < DEFPERF_NUM_TIPOS_PERFIL);
    if (*tipoPerfil >= DEFPERF_NUM_TIPOS_PERFIL) return;
    // The family is not a parameter but follows from the type. With solo_acero a type of the
    // fourth family is therefore refused here, before the dialog is read.
    const int familia = defperf_familia_tipo_perfil(*tipoPerfil);
    ASERTO(familia >= 0 && familia < (solo_acero ? 3 : 4));
    if (familia < 0 || familia >= (solo_acero ? 3 : 4)) return;
    qdlog dlg = res_LeeDialogo(PERFIL2_RECURSOS, DGEDSER_DIALOGO, -2);
    ASERTO(dlg != NULL);
    if (dlg == NULL) return;
    // The previous record is kept and put back at the end, so s_d returns to what it was before
    // this call.
    datos_dgedser_t *anterior = s_d;
    s_d = new datos_dgedser_t{};
    s_d->prohibidos = nombresProhibidos;
    s_d->familia = familia;
    s_d->tipo = *tipoPerfil;
    s_d->solo_acero = solo_acero ? CIERTO : FALSO;
    s_d->nombre = *nombrePerfil != NULL ? *nombrePerfil : "";
    s_d->descripcion = *descripcionPerfil != NULL ? *descripcionPerfil : "";
    s_d->dlg = dlg;
    // Each item gets the same function; dgedser_item tells them apart by id and ignores the ones
    // it has no case for.
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, dgedser_item);
    h_MarcoUserItem(item(IT_DGEDSER_MARCO), 0, 1);
    vistaper_crea(dlg, item(IT_DGEDSER_VISTA));
    // Families and then types are filled before the preview is drawn, so that it shows the type
    // that ended up current.
    llena_familias();
    llena_tipos();
    dlg_SetTextoItem(dlg, item(IT_DGEDSER_NOMBRE), s_d->nombre.c_str());
    dlg_SetTextoItem(dlg, item(IT_DGEDSER_DESCRIPCION), s_d->descripcion.c_str());
    dlg_HabilitaItem(item(IT_DGEDSER_FAMILIA), tipo_fijo ? FALSO : CIERTO);
    dlg_HabilitaItem(item(IT_DGEDSER_TIPO), tipo_fijo ? FALSO : CIERTO);
    redibuja_vista();
    const BOOL si = dlg_EjecutaDlogFunc(dlg, fin) == 1 ? CIERTO : FALSO;
    if (si) {
        *tipoPerfil = s_d->tipo;
        // The caller's strings are freed and replaced, so they must be heap strings that
        // cad_libera can release, or NULL; a literal must not be passed. If the dialog is not
        // accepted, the pointers and their contents stay as they were.
        if (*nombrePerfil != NULL) cad_libera(*nombrePerfil);
        if (*descripcionPerfil != NULL) cad_libera(*descripcionPerfil);
        *nombrePerfil = cad_duplica_sin_blancos_finales(s_d->nombre.c_str());
        *descripcionPerfil = cad_duplica(s_d->descripcion.c_str());
    }
    dlg_LiberaDlog(dlg);
    delete s_d;
    s_d = anterior;
    if (aceptado != NULL) *aceptado = si;
}

// Names of all the series except the one at position salvo; the caller destroys the array. salvo
// is a signed 64-bit value so that -1 matches no 32-bit position and leaves every name in. A NULL
// series array gives an empty list.
static array_t *nombres_salvo(const array_t *series, int64_t salvo)
{
    array_t *r = arr_Crear(0, elem_CADENA, 0);
    for (uint32_t i = 0; series != NULL && i < arr_GetNumElementos(series); i++)
        if ((int64_t)i != salvo) arr_AnyadirCADENA(r, ((const serie_t *)arr_GetPuntero(series, i))->nombre);
    return r;
}

void dgedser_nueva_serie(array_t *series, int familia, BOOL solo_acero, BOOL *aceptado)
{
    if (aceptado != NULL) *aceptado = FALSO;
    // Starting type for each family, indexed by family code. Each entry must belong to its own
    // family, because dgedser_edita_serie works the family out from the type and would otherwise
    // open on another one.
    static const uint16_t primero[4] = {DEFPERF_DOBLETE_LAMINADA, DEFPERF_DOBLETE_ARMADA,
                                        DEFPERF_CANAL_SIMPLE_CONFORMADO, DEFPERF_REDONDO_MACIZO_GENERICO};
    ASERTO(series != NULL && familia >= 0 && familia < (solo_acero ? 3 : 4));
    if (series == NULL || familia < 0 || familia >= (solo_acero ? 3 : 4)) return;
    array_t *prohibidos = nombres_salvo(series, -1);
    uint16_t tipo = primero[familia];
    // Heap copies even though they are empty, since the dialog frees and replaces them on
    // acceptance. Whatever the answer, the strings held afterwards are freed at the end.
    char *nombre = cad_duplica(""), *descripcion = cad_duplica("");
    BOOL si = FALSO;
    dgedser_edita_serie(prohibidos, &tipo, &nombre, &descripcion, FALSO, solo_acero, &si);
    if (si) arr_AnyadirPuntero(series, serperf_crea(nombre, descripcion, tipo));
    cad_libera(nombre);
    cad_libera(descripcion);
    arr_Destruir(prohibidos);
    if (aceptado != NULL) *aceptado = si;
}

void dgedser_renombra_serie(array_t *series, uint32_t indice, BOOL *aceptado)
{
    if (aceptado != NULL) *aceptado = FALSO;
    ASERTO(series != NULL && indice < arr_GetNumElementos(series));
    if (series == NULL || indice >= arr_GetNumElementos(series)) return;
    serie_t *s = (serie_t *)arr_GetPuntero(series, indice);
    // The series' own name is left out of the forbidden ones, so the user can change only the
    // description and accept.
    array_t *prohibidos = nombres_salvo(series, indice);
    // A local copy that is not written back to the series, whose profiles depend on its type.
    uint16_t tipo = s->tipo_perfil;
    // The dialog works on duplicates because it frees the strings it is given when accepted; the
    // series keeps its own until the answer is known.
    char *nombre = cad_duplica(s->nombre), *descripcion = cad_duplica(s->descripcion);
    BOOL si = FALSO;
    // a generic series is renamed with all four families on offer
    dgedser_edita_serie(prohibidos, &tipo, &nombre, &descripcion, CIERTO, FALSO, &si);
    if (si) {
        cad_libera(s->nombre);
        cad_libera(s->descripcion);
        // Ownership of the new strings passes to the series, so this branch does not free them;
        // when the dialog is not accepted, the duplicates are released instead.
        s->nombre = nombre;
        s->descripcion = descripcion;
    } else {
        cad_libera(nombre);
        cad_libera(descripcion);
    }
    arr_Destruir(prohibidos);
    if (aceptado != NULL) *aceptado = si;
}
