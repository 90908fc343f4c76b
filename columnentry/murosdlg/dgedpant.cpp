// dgedpant.cpp - the placed shear-wall dialog (dgedpant.h).
//
// The span scheme (item 5) is the job's elevation of groups with the
// wall's extent drawn on it as a column's bar; a change draws the whole
// item again, which leaves the picture that erasing and drawing the
// extent leave.  The type's plan (item 16) is a scaled item fitted to the
// type's outline.
#include "dgedpant.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "cotas.h"
#include "ctlcompu.h"
#include "dialogos.h"
#include "dibpant.h"
#include "dlginfo.h"
#include "dobr.h"
#include "entpant.h"
#include "herram.h"
#include "herrplan.h"
#include "obracond.h"
#include "obragrup.h"
#include "obranom.h"
#include "obrapil.h"
#include "odib.h"
#include "popupitm.h"
#include "primitiv.h"
#include "recurgen.h"
#include "sonido.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// Edits a caller-owned geoUsada_t: the item handlers write each accepted change into that copy at
// once and then refresh the items that depend on it. dgedpant_ejecuta_dialogo sets the wall's
// index and dgedpant_crea_dialogo the job, the copy and the scheme's width in m_e, through which
// the handlers and drawing functions reach their data. The job itself also changes while the
// dialog is open: a type change moves the placed wall's point, and item 17 runs the type editor on
// the job. A cancel moves the point back but does not undo what the editor did.
#define MODULO_FUENTE "dgedpant.cpp (ENTPIL2)"

#define IT_TIPO 4
#define IT_ESQUEMA 5
#define IT_REF 7
#define IT_ANGULO 9
#define IT_APEO 11
#define IT_CIMENTACION 12
#define IT_GRUPO_INICIAL 14
#define IT_GRUPO_FINAL 15
#define IT_DIBUJO 16
#define IT_TIPOS 17
#define ANCHO_POPUP 10
#define COLOR_ESQUEMA 7

static const double PI = 3.14159265358979323846;

// The obra and geo pointers are borrowed and are cleared when a run ends, so geo == NULL means
// that no dialog is running. tiposCambiados outlives the run, so that the caller can ask for it
// afterwards, and is reset when the next run starts.
static struct {
    obra_t *obra;
    geoUsada_t *geo;
    int32_t indice;        // in geoUsada, -1 for a wall not placed
    double ancho;          // the scheme's world width
    BOOL tiposCambiados;
} m_e = {NULL, NULL, -1, 3.0, FALSO};
static int16_t (*s_observador)(qdlog, qevt) = NULL;

void dgedpant_pon_observador(int16_t (*func)(qdlog, qevt)) { s_observador = func; }
BOOL dgedpant_tipos_cambiados(void) { return m_e.tiposCambiados; }
void dgedpant_tipo_nuevo(obra_t *obra) { entpant_edita_tipos(obra, USHRT_MAX); }

/* ---------------------------------------------------------------- the data shown */

static uint16_t num_tipos(void) { return m_e.obra->pantallas != NULL ? m_e.obra->pantallas->numGeoTipo : 0; }

// Gives NULL when the copy's index lies past the job's list, which can happen once the editor has
// deleted types. The lookup is repeated at each use rather than kept across an editor run.
static const geo_t *tipo_actual(void)
{
    return m_e.geo->geoTipo < num_tipos() ? &m_e.obra->pantallas->geoTipo[m_e.geo->geoTipo] : NULL;
}

static const pantalla_t *datos_tipo(uint16_t t)
{
    return t < num_tipos() ? geo_pantalla_tipo(m_e.obra->pantallas, t) : NULL;
}

// Group 0 is the foundation and gets its name from a different function. Either way the name is a
// string owned here, released once the item has its text.
static void pon_texto_grupo(qdlog dlg, int16_t id, uint16_t grupo)
{
    char *n = grupo == 0 ? obra_nombre_cimentacion(m_e.obra) : obra_nombre_grupo(m_e.obra, grupo);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, id), n != NULL ? n : "");
    if (n != NULL) cad_libera(n);
}

// The group range belongs to the type, not to the placed wall, so this has to run again after a
// change of type index and after the type editor.
static void pon_grupos(qdlog dlg)
{
    const pantalla_t *p = datos_tipo(m_e.geo->geoTipo);
    if (p == NULL) return;
    pon_texto_grupo(dlg, IT_GRUPO_INICIAL, p->gpi);
    pon_texto_grupo(dlg, IT_GRUPO_FINAL, p->gpf);
}

static void pon_radio(qdlog dlg)
{
    const char c = m_e.geo->pantUsada.cimentacion_o_apeo;
    ASERTO(c == 'A' || c == 'C');
    dlg_MarcaRadioId(dlg, c == 'A' ? IT_APEO : IT_CIMENTACION);
}

// The angle in degrees with at most 2 decimals, trailing zeros dropped.
static void pon_angulo(qdlog dlg)
{
    // A turn of 22.5 degrees prints as "22.50" and ends as "22.5"; 100 prints as "100.00", loses
    // its zeros back to the point, then the point, and ends as "100". The loop stops at the point,
    // so zeros of the whole part stay.
    char t[32];
    snprintf(t, sizeof t, "%.2f", m_e.geo->pantUsada.giro * 180.0 / PI);
    char *punto = strchr(t, '.');
    if (punto != NULL) {
        char *f = t + strlen(t) - 1;
        while (f > punto && *f == '0') *f-- = '\0';
        if (f == punto) *f = '\0';
    }
    // A tiny negative angle such as -0.001 degrees prints as "-0.00", which the trimming above
    // leaves as "-0".
    if (strcmp(t, "-0") == 0) strcpy(t, "0");
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_ANGULO), t);
}

static void pon_referencia(qdlog dlg)
{
    ASERTO_PUNTERO(m_e.geo->pantUsada.ref);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_REF), m_e.geo->pantUsada.ref != NULL ? m_e.geo->pantUsada.ref : "");
}

static void llena_tipos(qdlog dlg)
{
    std::vector<std::string> nombres;
    std::vector<const char *> p;
    for (uint16_t t = 0; t < num_tipos(); t++) {
        const pantalla_t *d = datos_tipo(t);
        // A type without data or name still gets an entry, an empty one, because the popup's
        // position is used as the type's index when an entry is chosen.
        nombres.push_back(d != NULL && d->nombre != NULL ? d->nombre : "");
    }
    // The pointers are taken only after the last name is stored: a vector that grows moves its
    // strings, and pointers taken earlier could dangle.
    for (const std::string &n : nombres) p.push_back(n.c_str());
    const int16_t sel = m_e.geo->geoTipo < num_tipos() ? (int16_t)m_e.geo->geoTipo : 0;
    if (!p.empty()) h_LlenaPopUp(dlg, dlg_GetItem(dlg, IT_TIPO), p.data(), (int16_t)p.size(), sel, ANCHO_POPUP, 8);
}

/* ---------------------------------------------------------------- drawings */

static uint16_t planta_superior(uint16_t g)
{
    // Adds up the floors of groups 0 to g and gives the number just past the last of them: first
    // floor 0 with 5 floors gives 5.
    uint16_t primera = 0, num = 0;
    obra_plantas_de_grupos(m_e.obra, 0, g, &primera, &num);
    return (uint16_t)(primera + num);
}

// Item 5: the job's groups and the wall's span in exclusive-or.
static void dibuja_esquema(qdlog dlg, qitem it)
{
    if (m_e.geo == NULL || it == NULL) return;
    const pantalla_t *p = datos_tipo(m_e.geo->geoTipo);
    h_DibujaMarcoUserItem(dlg, it);
    dobr_dibuja_alzado(NULL, dlg, m_e.obra, m_e.ancho, IT_ESQUEMA, CIERTO, obra_es_de_estructura(m_e.obra));
    if (p == NULL) return;
    // The state saved here is put back by greponer, so that neither the exclusive-or mode nor the
    // colour reaches later drawing. The return for a missing type comes before the save, which
    // keeps the two calls paired.
    gguardar();
    gmodo_xor();
    gcolor(COLOR_ESQUEMA);
    // A wall that starts in group 0 stands on the foundation, so no floor is marked for it.
    if (p->gpi != 0) dobr_marca_planta(m_e.obra, m_e.ancho, planta_superior(p->gpi), COLOR_ESQUEMA);
    dobr_dibuja_pilar(m_e.obra, p->gpi, p->gpf, m_e.geo->pantUsada.cimentacion_o_apeo, m_e.ancho, COLOR_ESQUEMA,
                      CIERTO, CIERTO);
    greponer();
}

// Item 16: the type's outline grown from nothing, or a unit box.
static int16_t limites_tipo(qdlog, qitem, void *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    const geo_t *t = tipo_actual();
    *xmin = *ymin = 1e30;
    *xmax = *ymax = -1e30;
    if (t != NULL) dibpant_limites_contorno(t, 0.0, 0.0, 1.0, 0.0, xmin, ymin, xmax, ymax);
    // A box still inverted means that no point widened it, because there is no type or its outline
    // is empty; the scale then gets a box from -1 to 1 instead of a meaningless one.
    if (*xmin > *xmax || *ymin > *ymax) {
        *xmin = *ymin = -1.0;
        *xmax = *ymax = 1.0;
    }
    return 1;
}

static void dibuja_tipo(qdlog dlg, qitem it, void *)
{
    const geo_t *t = tipo_actual();
    // cleared first: the outline is drawn in exclusive-or
    d_RellenaRectangulo(dlg->colfondo, it->ritem.left, it->ritem.top, (int16_t)(it->ritem.right - it->ritem.left),
                        (int16_t)(it->ritem.bottom - it->ritem.top));
    if (t != NULL) odib_dibuja_tipo_pantalla(vplan_salida_actual(), t, FALSO);
    // The frame comes last, since the clearing above covers the item's whole rectangle.
    h_DibujaMarco3D(&it->ritem, 1, 2);
}

static void redibuja(qdlog dlg)
{
    dlg_RedibujaItem(dlg, dlg_GetItem(dlg, IT_ESQUEMA));
    dlg_RedibujaItem(dlg, dlg_GetItem(dlg, IT_DIBUJO));
}

/* ---------------------------------------------------------------- items */

// The wall takes type t: a founded wall on a type above the foundation
// goes on a transfer; a placed wall's point follows the type's groups.
static void cambia_tipo(qdlog dlg, uint16_t t)
{
    // Both types are looked up before the index changes, because moving the point needs the old
    // range as well as the new one.
    const pantalla_t *viejo = datos_tipo(m_e.geo->geoTipo), *nuevo = datos_tipo(t);
    if (nuevo == NULL || t == m_e.geo->geoTipo) return;
    // Only a type whose first group is 0 can stand on the foundation: with gpi 2 a 'C' becomes
    // 'A', and pon_radio below shows it.
    if (m_e.geo->pantUsada.cimentacion_o_apeo == 'C' && nuevo->gpi != 0) m_e.geo->pantUsada.cimentacion_o_apeo = 'A';
    // Only a wall already in the job has a point to move. One not yet placed carries USHRT_MAX as
    // its point, which must not be used as an index.
    if (m_e.indice >= 0) {
        ASERTO(m_e.geo->pantUsada.punto < m_e.obra->puntos->PunBase.numero);
        if (viejo != NULL && m_e.geo->pantUsada.punto < m_e.obra->puntos->PunBase.numero &&
            (viejo->gpi != nuevo->gpi || viejo->gpf != nuevo->gpf))
            cota_cambia_rango(m_e.geo->pantUsada.punto, viejo->gpi, viejo->gpf, nuevo->gpi, nuevo->gpf,
                              m_e.obra->puntos);
    } else {
        ASERTO(m_e.geo->pantUsada.punto == USHRT_MAX);
    }
    m_e.geo->geoTipo = t;
    pon_grupos(dlg);
    pon_radio(dlg);
    redibuja(dlg);
}

static BOOL lee_angulo(const char *t, double *grados)
{
    if (t == NULL) return FALSO;
    char *fin = NULL;
    const double v = strtod(t, &fin);
    if (fin == t) return FALSO;
    while (*fin == ' ') fin++;
    // Trailing spaces are accepted, so "12.5 " reads as 12.5, while "12x" fails. The finite test
    // is needed for "nan", which strtod accepts and which both range comparisons would let
    // through. On failure *grados is left alone.
    if (*fin != '\0' || !std::isfinite(v) || v < -180.0 || v > 180.0) return FALSO;
    *grados = v;
    return CIERTO;
}

// Item 17: the type editor on the wall's type, then the dialog follows
// what it left.
static void edita_tipos(qdlog dlg)
{
    // Remembers the job's base letter from before the editor runs, to tell afterwards whether the
    // editor changed it.
    char base = m_e.geo->pantUsada.cimentacion_o_apeo;
    if (m_e.indice >= 0) base = m_e.obra->pantallas->geoUsada[m_e.indice].pantUsada.cimentacion_o_apeo;
    entpant_edita_tipos(m_e.obra, m_e.geo->geoTipo < num_tipos() ? m_e.geo->geoTipo : (uint16_t)USHRT_MAX);
    m_e.tiposCambiados = CIERTO;
    // With no type left there is nothing for the items to show, so the dialog is ended before any
    // of them is filled again.
    if (num_tipos() == 0) {
        di_DlogInfo("#282#");
        dlg_TerminaDlog(0);
        return;
    }
    if (m_e.indice < 0) {
        // Takes the last type when the index has fallen off the list: index 6 with 4 types left
        // becomes 3.
        if (m_e.geo->geoTipo >= num_tipos()) m_e.geo->geoTipo = (uint16_t)(num_tipos() - 1);
        const pantalla_t *p = datos_tipo(m_e.geo->geoTipo);
        if (p != NULL && p->gpi != 0 && m_e.geo->pantUsada.cimentacion_o_apeo == 'C')
            m_e.geo->pantUsada.cimentacion_o_apeo = 'A';
    } else {
        const geoUsada_t *enObra = &m_e.obra->pantallas->geoUsada[m_e.indice];
        m_e.geo->geoTipo = enObra->geoTipo;
        // The copy follows the job only if the editor changed the letter there. If the job had
        // 'C', the user picked 'A' here and the editor left 'C', the copy keeps 'A'.
        if (enObra->pantUsada.cimentacion_o_apeo != base)
            m_e.geo->pantUsada.cimentacion_o_apeo = enObra->pantUsada.cimentacion_o_apeo;
    }
    llena_tipos(dlg);
    pon_grupos(dlg);
    pon_radio(dlg);
    redibuja(dlg);
}

static int16_t item(qdlog dlg, qitem it, qevt)
{
    if (m_e.geo == NULL) return 1;
    switch (dlg_GetIdItem(it)) {
    case IT_TIPO: {
        const int16_t e = pop_GetSeleccion(dlg, IT_TIPO);
        if (e >= 0 && e < (int16_t)num_tipos()) cambia_tipo(dlg, (uint16_t)e);
        else if (e >= 0) sonido_pitido(SONIDO_EXCLAMACION);   // past the list: nothing changes
        break;
    }
    case IT_REF: {
        const char *t = dlg_GetTextoItem(it);
        if (t != NULL && t[0] != '\0' && strlen(t) <= OBRA_MAX_REF &&
            obra_referencia_valida(m_e.obra, t, FALSO, m_e.indice)) {
            // The copy owns its reference: the new string is made first, then the old one is
            // released and replaced.
            char *nueva = cad_duplica(t);
            cad_libera(m_e.geo->pantUsada.ref);
            m_e.geo->pantUsada.ref = nueva;
        }
        // Writing the copy's value back serves both outcomes: an accepted text stays, a refused
        // one gives way to the last accepted.
        pon_referencia(dlg);
        break;
    }
    case IT_ANGULO: {
        double g = 0.0;
        // Typed in degrees, kept in radians: 90 is stored as about 1.5708. pon_angulo then
        // rewrites the text, so "90.00" becomes "90".
        if (lee_angulo(dlg_GetTextoItem(it), &g)) m_e.geo->pantUsada.giro = g * PI / 180.0;
        pon_angulo(dlg);
        break;
    }
    case IT_APEO:
        m_e.geo->pantUsada.cimentacion_o_apeo = 'A';
        pon_radio(dlg);
        redibuja(dlg);
        break;
    case IT_CIMENTACION:
        m_e.geo->pantUsada.cimentacion_o_apeo = 'C';
        pon_radio(dlg);
        redibuja(dlg);
        break;
    case IT_TIPOS:
        edita_tipos(dlg);
        break;
    default:
        break;
    }
    return 1;
}

static void pinta(qdlog dlg)
{
    if (num_tipos() == 0) return;
    redibuja(dlg);
}

static int16_t evento(qdlog d, qevt e) { return s_observador != NULL ? s_observador(d, e) : 1; }

/* ---------------------------------------------------------------- the dialog */

qdlog dgedpant_crea_dialogo(obra_t *obra, geoUsada_t *geo)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(geo);
    const int16_t idioma = Internacional.idioma > 0 ? (int16_t)Internacional.idioma : 1;
    qdlog dlg = res_LeeDialogo(DGEDPANT_RECURSOS, DGEDPANT_DIALOGO, idioma);
    ASERTO_TEXTO(dlg != NULL, "dialogo != NULL");
    if (dlg == NULL) return NULL;
    // The state must be in place before any item is filled, as the functions below read the job
    // and the copy through m_e. The wall's index is not set here; a caller that skips
    // dgedpant_ejecuta_dialogo gets the one already there.
    m_e.obra = obra;
    m_e.geo = geo;
    m_e.ancho = dobr_ancho_vista(obra);
    // Every item shares one handler, which tells them apart by their id and ignores those it does
    // not know.
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, item);
    qitem esquema = dlg_GetItem(dlg, IT_ESQUEMA);
    h_MarcoUserItem(esquema, H_MARCO_HUNDIDO, 2);
    dlg_SetDibujoUserItem(esquema, dibuja_esquema, FALSO);
    ctl_UserItemEscala(dlg, dlg_GetItem(dlg, IT_DIBUJO), limites_tipo, dibuja_tipo, NULL, NULL, NULL);
    pon_referencia(dlg);
    pon_angulo(dlg);
    pon_radio(dlg);
    pon_grupos(dlg);
    dlg_SetFuncDib(dlg, pinta);
    llena_tipos(dlg);
    dlg_SetFuncDlog(dlg, evento);
    return dlg;
}

int16_t dgedpant_ejecuta_dialogo(obra_t *obra, int32_t indice, geoUsada_t *copia)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(copia);
    if (obra == NULL || copia == NULL || obra->pantallas == NULL || copia->geoTipo >= obra->pantallas->numGeoTipo)
        return 0;
    m_e.indice = indice;
    m_e.tiposCambiados = FALSO;
    qdlog dlg = dgedpant_crea_dialogo(obra, copia);
    if (dlg == NULL) return 0;
    const int16_t r = dlg_EjecutaDlog(dlg);
    dlg_LiberaDlog(dlg);
    // cancelled, a placed wall's point back in its job type's range
    if (r != 1 && indice >= 0 && indice < obra->pantallas->numGeoUsadas && copia->geoTipo < num_tipos()) {
        const geoUsada_t *enObra = &obra->pantallas->geoUsada[indice];
        const pantalla_t *c = datos_tipo(copia->geoTipo), *j = datos_tipo(enObra->geoTipo);
        // The copy's type gives the range the point has now and the job's type the range it must
        // return to: after a switch from a type of groups 0 to 4 to one of 1 to 4, the point goes
        // from 1..4 back to 0..4. Equal ranges need no move.
        if (c != NULL && j != NULL && (c->gpi != j->gpi || c->gpf != j->gpf) &&
            enObra->pantUsada.punto < obra->puntos->PunBase.numero)
            cota_cambia_rango(enObra->pantUsada.punto, c->gpi, c->gpf, j->gpi, j->gpf, obra->puntos);
    }
    if (copia->geoTipo >= num_tipos() && num_tipos() > 0) copia->geoTipo = (uint16_t)(num_tipos() - 1);
    m_e.obra = NULL;
    m_e.geo = NULL;
    m_e.indice = -1;
    return r == 1 ? 1 : 0;
}
