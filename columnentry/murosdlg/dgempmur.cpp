// dgempmur.cpp - the earth-pressure dialog of a wall (dgempmur.h).
#include "dgempmur.h"

#include "zonas.h"

#include <cstdio>
#include <vector>

#include "atrib.h"
#include "bucledlg.h"
#include "ctlcompu.h"
#include "dbesqmur.h"
#include "dgleypre.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "dlgrect.h"
#include "empterdg.h"
#include "herram.h"
#include "herrplan.h"
#include "leyemp.h"
#include "plat_caja.h"
#include "popupitm.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"
#include "vplan_atributos.h"
#include "vplrect.h"

#define MODULO_FUENTE "dgempmur.cpp (EMPUJES)"

#define IT_LISTA 1
#define USR_UNA 3
#define USR_SIT1 4
#define USR_SIT2 5
#define IT_CON_IZQ 6
#define IT_IZQ 7
#define IT_CAMBIA 8
#define DGEMPMUR_FLECHAS "/usr/VELK/BRALDEN/FLECHAMB.MMN"
#define IT_CON_DER 9
#define IT_DER 10
#define IT_LEY 11

// Popup entries are numbered with int16_t, so the count stops at 32766, one below the largest
// value that type holds.
#define MAX_POPUP 32766

// The item functions get no data of their own, so what they need is kept here while the dialog
// runs. copia stays NULL until the dialog has been read, yet lista() can run before that from
// hasta_que_quepa, hence its NULL test. lista points to the caller's pointer, because
// dgempmur_dialogo may have to create the array.
static struct {
    empujes_muro *propio;   // the wall's own record
    empujes_muro *copia;
    const dgempmur_muro_t *muro;
    array_t **lista;
    dbesqmur_muro_t esquema;
} s_e;
static int16_t (*s_observador)(qdlog, qevt) = NULL;

void dgempmur_pon_observador(int16_t (*func)(qdlog, qevt)) { s_observador = func; }

// Gives "" for a text that is not found, so callers can hand the result straight on. Texts 37 and
// 40 serve as format strings: 37 is given two doubles and 40 a name, and their conversions must
// match that.
static const char *texto(uint16_t n)
{
    const char *t = msg_texto(DGEDSIT_RECURSOS, n);
    return t != NULL ? t : "";
}

static qitem item(qdlog d, int16_t id) { return dlg_GetItem(d, id); }
static uint32_t num(void) { return *s_e.lista != NULL ? arr_GetNumElementos(*s_e.lista) : 0; }
// Answers NULL for an index past the end. refresca counts on this to tell a face without a
// definition, so EMPMU_NINGUNO must never be a valid index of the list.
static empuje_terreno_t *def(uint32_t i) { return i < num() ? (empuje_terreno_t *)arr_GetPuntero(*s_e.lista, i) : NULL; }
static BOOL cabe(uint32_t i)
{
    const empuje_terreno_t *e = def(i);
    return e != NULL && empter_entre_cotas(e, s_e.muro->cotaAbajo, s_e.muro->cotaArriba) ? CIERTO : FALSO;
}
// Takes the lowest index that fits the wall. EMPMU_NINGUNO means that none does, which is what
// hasta_que_quepa waits on; a face just ticked, or one whose definition no longer fits, is given
// this same first index.
static uint32_t primera_que_cabe(void)
{
    for (uint32_t i = 0; i < num(); i++)
        if (cabe(i)) return i;
    return EMPMU_NINGUNO;
}

/* ---------------------------------------------------------------- the definitions */

// The definitions dialog, with the walls renumbered for what it deleted:
// 1 accepted.
static int16_t lista(void)
{
    empujes_muro *propio = s_e.propio;
    array_t *borrados = arr_Crear(0, elem_U_LONG, 0);
    const int16_t r = empter_dialogo_lista(s_e.lista, &s_e.muro->entorno, borrados);
    // The deletions are replayed one by one in the order recorded, since each removal shifts the
    // indices behind it. The loop does not look at r, so a cancelled dialog has to leave borrados
    // empty for the walls to keep their indices.
    for (uint32_t k = 0; k < arr_GetNumElementos(borrados); k++) {
        const uint32_t ind = arr_GetULong(borrados, k);
        if (s_e.muro->renumera != NULL) s_e.muro->renumera(ind, s_e.muro->datoRenumera);
        // The wall's own record is renumbered as well as the copy: if the user later cancels this
        // dialog the record stays, while the deletions in the list remain in force.
        if (propio != NULL) empmu_borra_indice(propio, ind);
        if (s_e.copia != NULL) empmu_borra_indice(s_e.copia, ind);
    }
    arr_Destruir(borrados);
    return r;
}

// Until a definition fits the wall: the warning and the definitions dialog.
// FALSO when the user cancelled it.
static BOOL hasta_que_quepa(void)
{
    // An accepted list in which still nothing fits brings the warning back, so the loop ends with
    // a fitting definition or a cancel. Text 36 is for an empty list, 37 for one whose definitions
    // all miss the wall's levels.
    while (primera_que_cabe() == EMPMU_NINGUNO) {
        if (num() == 0) di_DlogInfo("%s", texto(36));
        else di_DlogInfo(texto(37), s_e.muro->cotaAbajo, s_e.muro->cotaArriba);
        if (!lista()) return FALSO;
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- the sketches */

static const situacion_t *situacion(uint32_t ind, int n)
{
    const empuje_terreno_t *e = def(ind);
    if (e == NULL) return NULL;
    // A definition with a single situation answers with situacion1 for n == 2 too, so the second
    // sketch still shows that face beside the other face's second situation.
    return n == 2 && e->dosSituaciones ? e->situacion2 : e->situacion1;
}

static void dibuja(int16_t id, BYTE fondo)
{
    vplan_salida_t *s = vplan_salida_actual();
    if (s == NULL) return;
    const BYTE capa = dbesqmur_capa(s, fondo);
    s_e.esquema.fondo = fondo;
    const int n = id == USR_SIT2 ? 2 : 1;
    const situacion_t *izq = situacion(s_e.copia->indEmpujeIzq, n), *der = situacion(s_e.copia->indEmpujeDer, n);
    dbesqmur_dibuja_muro(s, capa, &s_e.esquema);
    if (izq != NULL) dbesqmur_dibuja_situacion(s, capa, &s_e.esquema, izq, CIERTO, DBESQMUR_NO_COTA);
    if (der != NULL) dbesqmur_dibuja_situacion(s, capa, &s_e.esquema, der, FALSO, DBESQMUR_NO_COTA);
}

static int16_t limites(qdlog, qitem it, void *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    // The sketch is drawn once on a measuring channel, so its limits follow from the same code
    // that paints it. This works because the new channel becomes the current one, which is where
    // dibuja draws. When nothing was drawn the minimum exceeds the maximum and the answer is 0.
    vplan_salida_t *l = vplan_crea_salida_limites();
    dibuja(dlg_GetIdItem(it), 0);
    vplan_limites_salida(l, xmin, ymin, xmax, ymax);
    vplan_destruye_salida(l);
    return *xmin <= *xmax && *ymin <= *ymax ? 1 : 0;
}

static void dibujo(qdlog d, qitem it, void *) { dibuja(dlg_GetIdItem(it), d->colfondo); }

static void pinta(qdlog d, qitem it)
{
    ctl_DibujaUserItemEscala(d, it);
    gcolor(dbesqmur_tinta(d->colfondo));   // the frame's outline, not the last colour drawn
    dlg_DibujaMarco3D(&it->ritem);
}

/* ---------------------------------------------------------------- refresh */

static void llena_popups(qdlog d)
{
    const uint32_t n = num();
    ASERTO_TEXTO(n <= MAX_POPUP, "numEmpujes <= 32766");
    const int16_t m = (int16_t)(n > MAX_POPUP ? MAX_POPUP : n);
    // With an empty list the popup still gets one entry, an empty name, so it is never filled with
    // zero entries.
    std::vector<const char *> nombres((size_t)(m > 0 ? m : 1), "");
    for (int16_t i = 0; i < m; i++) nombres[(size_t)i] = def((uint32_t)i)->nombre;
    // A face without a definition, or with an index past the entries, selects entry 0. For a face
    // without a definition this does not show, as refresca hides its popup.
    const uint32_t sel[2] = {s_e.copia->indEmpujeIzq, s_e.copia->indEmpujeDer};
    const int16_t ids[2] = {IT_IZQ, IT_DER};
    for (int k = 0; k < 2; k++)
        h_LlenaPopUp(d, item(d, ids[k]), nombres.data(), (int16_t)(m > 0 ? m : 1),
                     (int16_t)(sel[k] < (uint32_t)m ? sel[k] : 0), 20, 8);
}

static void redibuja(qdlog d, int16_t id)
{
    qitem it = item(d, id);
    // A hidden item is left alone: the hide and show below would otherwise make it visible and
    // undo what refresca has just decided.
    if (it == NULL || (it->flags & ITEM_OCULTO)) return;
    dlg_OcultaItem(d, it);
    dlg_MuestraItem(d, it);
}

static void refresca(qdlog d)
{
    // Marks, popups, buttons and sketches are all derived again from the copy, so an item function
    // has to change the copy first and then call this.
    const uint32_t caras[2] = {s_e.copia->indEmpujeIzq, s_e.copia->indEmpujeDer};
    const int16_t chequeo[2] = {IT_CON_IZQ, IT_CON_DER}, popup[2] = {IT_IZQ, IT_DER};
    BOOL alguna = FALSO, dos = FALSO;
    for (int k = 0; k < 2; k++) {
        const empuje_terreno_t *e = def(caras[k]);
        dlg_MarcaItem(item(d, chequeo[k]), e != NULL);
        dlg_MuestraItems(d, popup[k], popup[k], e != NULL);
        if (e != NULL) {
            pop_SetSeleccion(d, popup[k], (int16_t)caras[k]);
            alguna = CIERTO;
            dos = dos || e->dosSituaciones;
        }
    }
    // With equal indices, both faces on one definition or both without any, a swap would change
    // nothing, so its button is hidden.
    dlg_MuestraItems(d, IT_CAMBIA, IT_CAMBIA, caras[0] != caras[1]);
    // The three sketches have consecutive ids and are hidden together first. Then either the pair
    // for two situations or the single one is shown, or none when no face has a definition.
    dlg_MuestraItems(d, USR_UNA, USR_SIT2, FALSO);
    dlg_MuestraItems(d, IT_LEY, IT_LEY, alguna);
    if (alguna) {
        if (dos) dlg_MuestraItems(d, USR_SIT1, USR_SIT2, CIERTO);
        else dlg_MuestraItems(d, USR_UNA, USR_UNA, CIERTO);
    }
    for (int16_t id : {USR_UNA, USR_SIT1, USR_SIT2}) redibuja(d, id);
}

/* ---------------------------------------------------------------- the items */

static int16_t abre_lista(qdlog d, qitem, qevt)
{
    if (!lista()) return 1;
    // The first definitions dialog was accepted by now, so names and indices may have changed even
    // if the user gives up here; the popups are therefore refilled before leaving.
    if (!hasta_que_quepa()) {
        llena_popups(d);
        refresca(d);
        return 1;
    }
    BOOL cambia = FALSO;
    // Faces without a definition stay so. A face whose definition no longer fits moves to the
    // first that does, which exists because hasta_que_quepa has just succeeded; one warning covers
    // both faces.
    for (uint32_t *cara : {&s_e.copia->indEmpujeIzq, &s_e.copia->indEmpujeDer}) {
        if (*cara == EMPMU_NINGUNO || cabe(*cara)) continue;
        *cara = primera_que_cabe();
        cambia = CIERTO;
    }
    if (cambia) di_DlogInfo("%s", texto(41));
    llena_popups(d);
    refresca(d);
    return 1;
}

static int16_t marca_cara(qdlog d, qitem it, qevt)
{
    uint32_t *cara = dlg_GetIdItem(it) == IT_CON_IZQ ? &s_e.copia->indEmpujeIzq : &s_e.copia->indEmpujeDer;
    *cara = dlg_ItemMarcado(it) ? primera_que_cabe() : EMPMU_NINGUNO;
    refresca(d);
    return 1;
}

static int16_t elige(qdlog d, qitem it, qevt)
{
    const int16_t id = dlg_GetIdItem(it);
    uint32_t *cara = id == IT_IZQ ? &s_e.copia->indEmpujeIzq : &s_e.copia->indEmpujeDer;
    const int16_t i = pop_GetSeleccion(d, id);
    // A definition that does not fit, or a selection out of range, leaves the face's index as it
    // was. refresca then sets the popup back to that index, so the refused choice does not stay on
    // show.
    if (i >= 0 && (uint32_t)i < num()) {
        if (cabe((uint32_t)i)) *cara = (uint32_t)i;
        else di_DlogInfo(texto(40), def((uint32_t)i)->nombre);
    } else {
        plat_pitido(PLAT_PITIDO_SIMPLE);
    }
    refresca(d);
    return 1;
}

static int16_t cambia_caras(qdlog d, qitem, qevt)
{
    empmu_intercambia(s_e.copia);
    refresca(d);
    return 1;
}

static int16_t ley(qdlog, qitem, qevt)
{
    // The preview gets the copy, so it shows choices not yet accepted. It needs at least one face
    // with a definition, which refresca ensures by hiding this button otherwise.
    dgleypre_dialogo(s_e.copia, *s_e.lista, &s_e.esquema);
    return 1;
}

static int16_t al_cerrar(qdlog, int16_t resultado)
{
    // Checks an accept alone; a cancel closes at once, and so does a wall with no definition on
    // either face. Answering 0 after the warning keeps the dialog open.
    if (resultado != 1) return 1;
    if (!empmu_hay_empujes(s_e.copia)) return 1;
    if (leyemp_comprueba_indices_CCE_empuje_muro(s_e.copia, *s_e.lista)) return 1;
    di_DlogInfo("%s", texto(51));
    return 0;
}

static int16_t evento(qdlog d, qevt e) { return s_observador != NULL ? s_observador(d, e) : 1; }

int16_t dgempmur_dialogo(empujes_muro *empujes, const dgempmur_muro_t *muro, array_t **empujes_terreno)
{
    ASERTO_PUNTERO(empujes);
    ASERTO_PUNTERO(muro);
    ASERTO_PUNTERO(empujes_terreno);
    if (empujes == NULL || muro == NULL || empujes_terreno == NULL) return 0;
    ASERTO_TEXTO(muro->cotaArriba > muro->cotaAbajo, "cota_planta_arriba > cota_planta_abajo");
    // Written as a negated comparison so that a level that is not a number is refused too.
    if (!(muro->cotaArriba > muro->cotaAbajo)) return 0;
    s_e.muro = muro;
    s_e.lista = empujes_terreno;
    s_e.copia = NULL;
    s_e.propio = empujes;
    s_e.esquema = {muro->cotaAbajo, muro->cotaArriba, muro->entorno.cantoZapata, muro->entorno.conVinculacionExterior, 0};
    // A list created here is handed to the caller through the pointer and stays there even when
    // the dialog is cancelled.
    if (*empujes_terreno == NULL) *empujes_terreno = arr_Crear(0, elem_PUNTERO, 0);
    int16_t r = 0;
    if (hasta_que_quepa()) {
        qdlog d = res_LeeDialogo(DGEDSIT_RECURSOS, DGEMPMUR_DIALOGO, dgedsit_idioma());
        ASERTO_PUNTERO(d);
        if (d != NULL) {
            // The copy is taken after hasta_que_quepa, so it starts from a record already
            // renumbered for definitions deleted in that step.
            s_e.copia = empmu_copia(empujes);
            dlg_SetFuncItem(item(d, IT_LISTA), abre_lista);
            dlg_SetFuncItem(item(d, IT_CON_IZQ), marca_cara);
            dlg_SetFuncItem(item(d, IT_CON_DER), marca_cara);
            dlg_SetFuncItem(item(d, IT_IZQ), elige);
            dlg_SetFuncItem(item(d, IT_DER), elige);
            // the faces' swap: the double arrow, in colour or in two colours
            static const char *flechas[3] = {DGEMPMUR_FLECHAS, DGEMPMUR_FLECHAS, DGEMPMUR_FLECHAS};
            h_BotonImagenResolucion(d, item(d, IT_CAMBIA), flechas, cambia_caras, 1, 1, 0, 0);
            dlg_SetFuncItem(item(d, IT_LEY), ley);
            for (int16_t id : {USR_UNA, USR_SIT1, USR_SIT2}) {
                ctl_UserItemEscala(d, item(d, id), limites, dibujo, NULL, NULL, NULL);
                dlg_SetDibujoUserItem(item(d, id), pinta, FALSO);
            }
            llena_popups(d);
            refresca(d);
            dlg_SetFuncDlog(d, evento);
            r = dlg_EjecutaDlogFunc(d, al_cerrar) == 1 ? 1 : 0;
            dlg_LiberaDlog(d);
            if (r == 1) *empujes = *s_e.copia;
            empmu_libera(s_e.copia);
            s_e.copia = NULL;
        }
    }
    // Runs after a cancel as well, because the definitions dialog may have changed the list under
    // the wall's record.
    empmu_comprueba(empujes, *empujes_terreno);
    s_e.muro = NULL;
    s_e.lista = NULL;
    s_e.propio = NULL;
    return r;
}
