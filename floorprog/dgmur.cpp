// dgmur.cpp - the wall data dialog (dgmur.h).
#define MODULO_FUENTE "dgmur (UNIDIR)"

#include "dgmur.h"

#include <cfloat>
#include <cstdio>
#include <cstring>

#include "ayuda.h"
#include "bucledlg.h"
#include "control.h"
#include "ctlcompu.h"
#include "dlgrect.h"
#include "herrplan.h"
#include "convers.h"
#include "cursores.h"
#include "dlgextns.h"
#include "dlginfo.h"
#include "dgempmur.h"
#include "empmu.h"
#include "herram.h"
#include "velkstr.h"
#include "menures.h"
#include "murobra.h"
#include "obcarpil.h"
#include "obcmb.h"
#include "fobra.h"
#include "obra.h"
#include "obranom.h"
#include "popupitm.h"
#include "recurgen.h"
#include "textuni.h"
#include "utldgmur.h"
#include "veassert.h"
#include "velkmsg.h"
#include "vplan.h"
#include "vplrect.h"

// Edits one wall's data through a dialog record that is built once and reused, working on a copy
// held in module state. The dialog's item callback sends each change to a cambia_ function, which
// asks the wall functions to alter the copy; the matching pon_ functions then refill the items
// from it, so the screen shows what the wall holds rather than what was typed. The data record
// must be in place before any of these run, since they reach the wall through it. The end check
// can hold the dialog open, and only an accepted result puts the copy in the caller's hands.
#define IT_TIPO 3
#define IT_NOMBRE_GPI 6
#define IT_NOMBRE_GPF 7
#define IT_GPI 8
#define IT_GPF 9
#define IT_SEPARADOR 10
#define IT_FILA0 15
#define IT_ULTIMA_CELDA 49
#define IT_SCROLL 50
#define IT_CIM0 51          // 51..54 foundation kinds 0, 1, 3, 2
#define IT_VUELO_IZQ 56
#define IT_VUELO_DER 57
#define IT_CANTO 59
#define IT_TENSION 62
#define IT_BALASTO 64
#define IT_UNIDAD_TENSION 65
#define IT_UNIDAD_BALASTO 66
#define IT_MARCO 67
#define IT_ESQUEMA 73
#define IT_EMPUJES 76
#define IT_INFO 77
#define IT_REFERENCIA 79
#define IT_ULTIMO IT_REFERENCIA
#define CELDAS 7

// Kept from one run to the next with its callbacks installed, so anything a run hides, disables or
// fills must be set again by the next one.
static qdlog s_dlg = NULL;
// Points at the caller's record, not at a copy of it; it is NULL between runs, and dgmur_item and
// the scheme callbacks test for that.
static dgmur_datos_t *s_datos = NULL;
static BOOL s_editarGrupos = FALSO;

static qitem item(qdlog dlg, int16_t id) { return dlg_GetItem(dlg, id); }
// Valid only while s_datos is set; there is no NULL test here.
static muro_t *muro(void) { return s_datos->muro; }

/* ---------------------------------------------------------------- the floor rows */

static int16_t posicion_scroll(qdlog dlg)
{
    // With five floors or fewer the bar is hidden and pon_scroll does not reset it, so a position
    // left by a taller wall must not shift the rows.
    if (muro()->numPlantas <= DGMUR_FILAS) return 0;
    const int16_t s = scr_GetPosicion(item(dlg, IT_SCROLL));
    return s < 0 ? 0 : s;
}

// The floor shown by row r, 0 when the row is beyond the wall's floors.
static uint16_t planta_de_fila(qdlog dlg, int r)
{
    const muro_t *m = muro();
    const int k = r + posicion_scroll(dlg);
    if (k >= m->numPlantas) return 0;
    // Counts down from the top. With primeraPlanta 2 and numPlantas 7, row 0 unscrolled gives
    // floor 9; row 4 at position 2 gives k = 6 and floor 3, the lowest. The result is at least
    // primeraPlanta + 1, so 0 is free to mean an empty row.
    return (uint16_t)(m->primeraPlanta + m->numPlantas - k);
}

static void pon_filas(qdlog dlg)
{
    // All 35 cells are hidden first, so rows past the last floor and the unused cells stay blank;
    // the loop then shows only cells 0, 1 and 3. Row 2, for example, starts at item 29 and shows
    // 29, 30 and 32.
    dlg_MuestraItems(dlg, IT_FILA0, IT_ULTIMA_CELDA, FALSO);
    for (int r = 0; r < DGMUR_FILAS; r++) {
        const uint16_t npl = planta_de_fila(dlg, r);
        if (npl == 0) continue;
        const int16_t base = (int16_t)(IT_FILA0 + CELDAS * r);
        double izq = 0, der = 0;
        mur_datos_planta(muro(), npl, &izq, &der, NULL, NULL, NULL);
        h_SetValorItem(dlg, item(dlg, base), npl, 0);
        h_SetValorItem(dlg, item(dlg, (int16_t)(base + 1)), izq, 3);
        h_SetValorItem(dlg, item(dlg, (int16_t)(base + 3)), der, 3);
        for (int c : {0, 1, 3}) dlg_MuestraItems(dlg, (int16_t)(base + c), (int16_t)(base + c), CIERTO);
    }
}

// Goes before pon_filas whenever the number of floors may have changed, because the rows are
// worked out from the position set here.
static void pon_scroll(qdlog dlg)
{
    const uint16_t n = muro()->numPlantas;
    qitem it = item(dlg, IT_SCROLL);
    if (n > DGMUR_FILAS) {
        scr_SetRango(dlg, it, (int16_t)n, DGMUR_FILAS);
        scr_SetPosicion(dlg, it, 0);
    }
    dlg_MuestraItems(dlg, IT_SCROLL, IT_SCROLL, n > DGMUR_FILAS);
}

/* ---------------------------------------------------------------- the groups */

static char *nombre_grupo(uint16_t g)
{
    return g == 0 ? obra_nombre_cimentacion(s_datos->obra) : obra_nombre_grupo(s_datos->obra, g);
}

// A pop-up of groups desde..hasta (one blank entry when there are none),
// with the entry of group actual selected.
static void llena_grupos(qdlog dlg, int16_t id, uint16_t desde, uint16_t hasta, uint16_t actual)
{
    // For groups 1 to 4 with group 3 current, n is 4 and the selected entry is 2. An empty range
    // still gets a menu of one blank entry, and a current group outside the range selects entry 0.
    const int16_t n = (int16_t)(hasta >= desde ? hasta - desde + 1 : 0);
    qmenu m = mnu_CreaMenu(n > 0 ? n : 1);
    for (int16_t i = 0; i < n; i++) {
        char *t = nombre_grupo((uint16_t)(desde + i));
        mnu_SetOpcion(m, i, t != NULL ? t : "", 1);
        if (t != NULL) cad_libera(t);
    }
    if (n == 0) mnu_SetOpcion(m, 0, "", 1);
    mnu_IniciaMenu(m, 8, 4, 0);
    pop_AsignaMenu(dlg, item(dlg, id), m);
    pop_SetSeleccion(dlg, id, (int16_t)(actual >= desde && actual <= hasta ? actual - desde : 0));
}

static void pon_grupos(qdlog dlg)
{
    const muro_t *m = muro();
    if (s_editarGrupos) {
        // Each list is bounded by the other end, so the start stays below the end. With gpi 1, gpf
        // 4 and six groups, the start offers 0 to 3 and the end 2 to 6; changing one end therefore
        // means refilling both lists.
        llena_grupos(dlg, IT_GPI, 0, (uint16_t)(m->gpf - 1), m->gpi);
        llena_grupos(dlg, IT_GPF, (uint16_t)(m->gpi + 1), s_datos->obra->numGrupos, m->gpf);
        return;
    }
    for (int16_t id : {IT_NOMBRE_GPI, IT_NOMBRE_GPF}) {
        char *t = nombre_grupo(id == IT_NOMBRE_GPI ? m->gpi : m->gpf);
        dlg_SetTextoItem(dlg, item(dlg, id), t != NULL ? t : "");
        if (t != NULL) cad_libera(t);
    }
}

/* ---------------------------------------------------------------- foundation and pressures */

static int16_t boton_de_cimentacion(int32_t tipo)
{
    // The last two are crossed: kind 2 is button 54 and kind 3 is button 53. The table tipos in
    // cambia_cimentacion is the inverse and must change together with this one.
    static const int16_t botones[4] = {51, 52, 54, 53};   // kinds 0, 1, 2, 3
    return tipo >= 0 && tipo <= 3 ? botones[tipo] : -1;
}

static void pon_cimentacion(qdlog dlg)
{
    const muro_t *m = muro();
    const int32_t tipo = m->tipo_cimentacion;
    // An unknown kind yields -1, which matches no button, so all four end up unmarked.
    for (int16_t id = IT_CIM0; id < IT_CIM0 + 4; id++) dlg_MarcaItem(item(dlg, id), id == boton_de_cimentacion(tipo));
    char num[8];
    // Kinds 0 to 3 take messages 1265 to 1268, and any other kind takes 1265. The longest result,
    // such as "#1268#", needs seven bytes with its terminator.
    snprintf(num, sizeof num, "#%d#", 1265 + (int)(tipo >= 0 && tipo <= 3 ? tipo : 0));
    char *t = msg_expande(num);
    dlg_SetTextoItem(dlg, item(dlg, IT_MARCO), t != NULL ? t : "");
    if (t != NULL) msg_libera(t);
    const BOOL tres = tipo == MURO_VIGA_CIMENTACION || tipo == MURO_ZAPATA_CORRIDA || tipo == MURO_SIN_VINCULACION_EXTERIOR;
    const BOOL terreno = tipo == MURO_VIGA_CIMENTACION || tipo == MURO_ZAPATA_CORRIDA;
    // Everything is hidden before the fields of the current kind are shown, so none are left over
    // from the kind before. Items 55 to 59 serve three kinds, 60 to 66 only the two that carry
    // ground values; a wall with external connection shows none.
    dlg_MuestraItems(dlg, 55, 66, FALSO);
    if (tres) dlg_MuestraItems(dlg, 55, 59, CIERTO);
    if (terreno) dlg_MuestraItems(dlg, 60, 66, CIERTO);
    if (!tres || m->cimentacion == NULL) return;
    double vi = 0, vd = 0, h = 0, ta = 0, k = 0;
    mur_datos_cimentacion(m, &vi, &vd, &h, &ta, &k);
    h_SetValorItem(dlg, item(dlg, IT_VUELO_IZQ), vi, 3);
    h_SetValorItem(dlg, item(dlg, IT_VUELO_DER), vd, 3);
    h_SetValorItem(dlg, item(dlg, IT_CANTO), h, 3);
    if (terreno) {
        // A first argument of 1 converts from the stored unit to the displayed one;
        // cambia_dato_cimentacion uses 0 for the way back. Classes 12 and 37 must match those
        // given to conv_texto_unidad for the unit labels.
        h_SetValorItem(dlg, item(dlg, IT_TENSION), conv_convierte(1, 12, ta), 4);
        h_SetValorItem(dlg, item(dlg, IT_BALASTO), conv_convierte(1, 37, k), 4);
    }
}

// Shows the left and right pressure numbers counted from 1 although they are stored from 0: left
// index 0 and no right pressure reads "1 / -" after the title.
static void pon_empujes(qdlog dlg)
{
    const empujes_muro *e = muro()->empujes;
    char izq[12] = "-", der[12] = "-";
    if (e != NULL && e->indEmpujeIzq != EMPMU_NINGUNO) snprintf(izq, sizeof izq, "%u", e->indEmpujeIzq + 1);
    if (e != NULL && e->indEmpujeDer != EMPMU_NINGUNO) snprintf(der, sizeof der, "%u", e->indEmpujeDer + 1);
    char *t = msg_expande("#1249#");
    char buf[80];
    snprintf(buf, sizeof buf, "%s: %s / %s", t != NULL ? t : "", izq, der);
    if (t != NULL) msg_libera(t);
    dlg_SetTextoItem(dlg, item(dlg, IT_EMPUJES), buf);
}

// Replaces the wall's pressures with a new, empty set instead of leaving NULL. The item's text is
// not touched, so callers follow with pon_empujes.
static void sin_empujes(void)
{
    if (muro()->empujes != NULL) empmu_libera(muro()->empujes);
    muro()->empujes = empmu_crea();
}

/* ---------------------------------------------------------------- the items */

// The wall's earth pressures (dialog of the walls subsystem) between its
// bottom and top floors; afterwards the hypotheses are rebuilt and the job
// written at once.
static void edita_empujes(qdlog dlg)
{
    obra_t *o = s_datos->obra;
    muro_t *m = muro();
    if (m->empujes == NULL) m->empujes = empmu_crea();
    dgempmur_muro_t d{};
    // The pressures act between the level of the wall's first floor and the level numPlantas
    // floors above it, which is the top floor that the rows show.
    d.cotaAbajo = obra_cota_planta(o, m->primeraPlanta);
    d.cotaArriba = obra_cota_planta(o, (uint16_t)(m->primeraPlanta + m->numPlantas));
    // The footing depth counts only when the wall has foundation data and no external connection;
    // otherwise 0.0 is passed. The NULL test also guards the read of canto on the next line.
    const BOOL conZapata = m->tipo_cimentacion != MURO_CON_VINCULACION_EXTERIOR && m->cimentacion != NULL;
    d.entorno.cantoZapata = conZapata ? m->cimentacion->canto : 0.0;
    d.entorno.conVinculacionExterior = m->tipo_cimentacion == MURO_CON_VINCULACION_EXTERIOR ? CIERTO : FALSO;
    d.entorno.asigCCE = o->asigCCE;
    d.entorno.obra = o;
    d.entorno.sePuedeBorrarCCE = obcce_se_puede_borrar_cce;
    d.entorno.borrarCCE = obcce_borra_cce;
    d.entorno.sinViento = obcce_sin_viento(o);
    d.entorno.sinSismo = obcce_sin_sismo_automatico(o);
    d.renumera = mur_renumera_empujes;
    d.datoRenumera = o->muros;
    // The wall's pressures belong to the working copy, but empujes_terreno belongs to the job
    // itself, so what the dialog does to it does not wait for the wall to be accepted.
    dgempmur_dialogo(m->empujes, &d, &o->empujes_terreno);
    obcmb_rehace_hipotesis(o);
    obra_graba(o);
    pon_empujes(dlg);
}

// The text made for the error code is freed here. It goes through "%s" so that a percent sign
// inside it is not taken as a format.
static void avisa_error(int codigo, uint16_t npl)
{
    char *t = mur_texto_error(codigo, npl);
    di_DlogInfo("%s", t != NULL ? t : "");
    if (t != NULL) cad_libera(t);
}

// Entry 1 is MURO_FABRICA and any other is MURO_HA_SOTANO. Choosing the current kind again leaves
// early, which keeps the wall's pressures from being thrown away for nothing.
static void cambia_tipo(qdlog dlg)
{
    const int16_t s = pop_GetSeleccion(dlg, IT_TIPO);
    const int32_t tipo = s == 1 ? MURO_FABRICA : MURO_HA_SOTANO;
    if (s < 0 || tipo == muro()->tipo) return;
    if (tipo == MURO_HA_SOTANO) {
        // The width correction is tried on a throwaway copy, leaving the working wall's widths
        // alone; its result only decides whether the thickness notice appears.
        muro_t *prueba = mur_copia(muro(), s_datos->obra, FALSO);
        if (mur_corrige_anchos(prueba, MURO_HA_SOTANO)) {
            avisa_error(MUR_ERR_ESPESOR_HA, 0);
            pon_filas(dlg);
        }
        mur_libera(prueba, s_datos->obra);
    }
    mur_asigna_tipo(s_datos->obra, muro(), tipo);
    if (!s_datos->soloConsulta) {
        // The floor data are rebuilt for the new kind and the pressures start again empty, so the
        // rows and the pressures item are both refilled below.
        mur_rehace_datos_plantas(muro(), s_datos->obra);
        sin_empujes();
    }
    pon_filas(dlg);
    pon_empujes(dlg);
}

static void cambia_grupos(qdlog dlg, int16_t id)
{
    muro_t *m = muro();
    const int16_t s = pop_GetSeleccion(dlg, id);
    if (s < 0) return;
    uint16_t gpi = m->gpi, gpf = m->gpf;
    // The start list begins at group 0, so its entry number is the group. The end list begins one
    // above the start: with gpi 2, entry 0 is group 3 and entry 3 is group 6.
    if (id == IT_GPI) gpi = (uint16_t)s;
    else gpf = (uint16_t)(m->gpi + 1 + s);
    if (gpi == m->gpi && gpf == m->gpf) return;
    // A range must span at least one step and end at a group the job has; anything else is dropped
    // before the wall is touched.
    if (gpi >= gpf || gpf > s_datos->obra->numGrupos) return;
    mur_asigna_grupos(m, gpi, gpf, s_datos->obra);
    // The new range changes the number of floors, so the bar is set first, back to the top, and
    // the rows are then read from it. The pressures applied to the old height and are emptied.
    pon_scroll(dlg);
    pon_filas(dlg);
    pon_grupos(dlg);
    sin_empujes();
    pon_empujes(dlg);
}

static void cambia_ancho(qdlog dlg, qitem it, int16_t id)
{
    // Undoes the numbering of pon_filas: item 37 is 22 past the first cell, giving row 3 and cell
    // 1, the left width; item 39 gives row 3 and cell 3, the right.
    const int r = (id - IT_FILA0) / CELDAS, c = (id - IT_FILA0) % CELDAS;
    const uint16_t npl = planta_de_fila(dlg, r);
    if (npl == 0) return;
    double izq = 0, der = 0;
    mur_datos_planta(muro(), npl, &izq, &der, NULL, NULL, NULL);
    double v = c == 1 ? izq : der;
    if (ctl_LeeValorEdit(dlg, it, 0.0, DBL_MAX, &v, 3) == CTL_CAMBIADO) {
        // Only the edited side is passed; the other side and the remaining floor data go as NULL.
        const int e = mur_asigna_datos_planta(muro(), s_datos->obra, npl, c == 1 ? &v : NULL, c == 3 ? &v : NULL,
                                              NULL, NULL, NULL);
        if (e != 0) avisa_error(e, npl);
    }
    // The wall may carry a width on to the floors above and below.
    pon_filas(dlg);
}

static void cambia_cimentacion(qdlog dlg, int16_t id)
{
    // In button order 51 to 54, so the position in the table is the item number less IT_CIM0.
    static const int32_t tipos[4] = {MURO_VIGA_CIMENTACION, MURO_ZAPATA_CORRIDA, MURO_CON_VINCULACION_EXTERIOR,
                                     MURO_SIN_VINCULACION_EXTERIOR};
    mur_asigna_tipo_cimentacion(tipos[id - IT_CIM0], muro());
    // Pressing any kind, even the one already marked, counts as a choice, and dgmur_al_cerrar then
    // no longer asks for confirmation.
    s_datos->nuevo = 0;
    pon_cimentacion(dlg);
}

static void cambia_dato_cimentacion(qdlog dlg, qitem it, int16_t id)
{
    muro_t *m = muro();
    if (m->cimentacion == NULL) return;
    // All five values are loaded first because they are handed back together; the edit replaces
    // just one and the others return as they were.
    double v[5] = {0, 0, 0, 0, 0};
    mur_datos_cimentacion(m, &v[0], &v[1], &v[2], &v[3], &v[4]);
    const BOOL terreno = m->tipo_cimentacion == MURO_VIGA_CIMENTACION || m->tipo_cimentacion == MURO_ZAPATA_CORRIDA;
    int16_t leido = CTL_SIN_CAMBIO;
    switch (id) {
    case IT_VUELO_IZQ: leido = ctl_LeeValorEdit(dlg, it, 0.0, DBL_MAX, &v[0], 3); break;
    case IT_VUELO_DER: leido = ctl_LeeValorEdit(dlg, it, 0.0, DBL_MAX, &v[1], 3); break;
    case IT_CANTO: leido = ctl_LeeValorEdit(dlg, it, 0.0, DBL_MAX, &v[2], 3); break;
    case IT_TENSION:
    case IT_BALASTO: {
        ASERTO(terreno);
        if (!terreno) break;
        const uint16_t clase = id == IT_TENSION ? 12 : 37;
        // A reference into v, so the value converted back below lands in the array that is passed
        // to the wall. The user edits it in displayed units, with four decimals.
        double &d = id == IT_TENSION ? v[3] : v[4];
        double u = conv_convierte(1, clase, d);
        leido = ctl_LeeValorEdit(dlg, it, 0.0, DBL_MAX, &u, 4);
        d = conv_convierte(0, clase, u);
        break;
    }
    default: break;
    }
    if (leido == CTL_CAMBIADO) {
        // Kinds without ground values pass NULL for the stress and the modulus instead of the
        // figures read above.
        const int e = mur_asigna_datos_cimentacion(m, &v[0], &v[1], &v[2], terreno ? &v[3] : NULL,
                                                   terreno ? &v[4] : NULL);
        if (e != 0) avisa_error(e, 0);
    }
    // Runs after an unchanged or refused entry too, so the field goes back to the wall's own
    // value.
    pon_cimentacion(dlg);
}

static void cambia_referencia(qdlog dlg, qitem it)
{
    const char *t = dlg_GetTextoItem(it);
    muro_t *m = muro();
    // An empty text or one equal to the current reference skips the search through the job's
    // walls; the field is still rewritten at the end.
    if (t != NULL && t[0] != '\0' && strcmp(t, mur_referencia(m) != NULL ? mur_referencia(m) : "") != 0) {
        // The other walls of the job: the one edited is a copy, so its own
        // identifier is left out.
        BOOL usada = FALSO;
        const array_t *muros = obra_muros(s_datos->obra);
        for (uint32_t i = 0; muros != NULL && i < arr_GetNumElementos(muros); i++) {
            const muro_t *o = mur_muro(muros, i);
            if (o->id != m->id && o->referencia != NULL && cad_cadenas_iguales_may_o_min(o->referencia, t)) usada = CIERTO;
        }
        if (usada) di_DlogInfo("#1516#", t);
        else mur_asigna_referencia(t, m);
    }
    // Restores the wall's reference when the typed one was empty or already in use.
    dlg_SetTextoItem(dlg, it, mur_referencia(m) != NULL ? mur_referencia(m) : "");
}

int16_t dgmur_item(qdlog dlg, qitem it, qevt evt)
{
    (void)evt;
    // The kept record still carries this callback after a run ends, when there is no wall to work
    // on.
    if (s_datos == NULL) return 0;
    const int16_t id = dlg_GetIdItem(it);
    // A second barrier beside the disabled items: read-only, only the scroll bar has any effect
    // here.
    if (s_datos->soloConsulta && id != 0 && id != IT_SCROLL) return 0;
    // The cells are taken by range before the switch; only the two width cells lead to an edit,
    // and the others are ignored.
    if (id >= IT_FILA0 && id <= IT_ULTIMA_CELDA) {
        const int c = (id - IT_FILA0) % CELDAS;
        if (c == 1 || c == 3) cambia_ancho(dlg, it, id);
        return 0;
    }
    if (id >= IT_CIM0 && id < IT_CIM0 + 4) {
        cambia_cimentacion(dlg, id);
        return 0;
    }
    switch (id) {
    case IT_TIPO: cambia_tipo(dlg); break;
    case IT_GPI:
    case IT_GPF:
        if (s_editarGrupos) cambia_grupos(dlg, id);
        break;
    case IT_SCROLL: pon_filas(dlg); break;
    case IT_VUELO_IZQ:
    case IT_VUELO_DER:
    case IT_CANTO:
    case IT_TENSION:
    case IT_BALASTO: cambia_dato_cimentacion(dlg, it, id); break;
    case IT_EMPUJES: edita_empujes(dlg); break;
    case IT_INFO: di_DlogInfo("#1420#"); break;
    case IT_REFERENCIA: cambia_referencia(dlg, it); break;
    default: break;
    }
    return 0;
}

// Any result other than 1 closes without checks, so a wall with bad data can still be abandoned.
// On accept, the foundation data are checked first, and then a new wall whose foundation was never
// chosen needs a yes.
int16_t dgmur_al_cerrar(qdlog dlg, int16_t resultado)
{
    (void)dlg;
    if (resultado != 1 || s_datos == NULL) return 1;
    const muro_t *m = muro();
    if (!mur_comprobar_datos_cimentacion_para_zapata_corrida(m)) {
        di_DlogError("#1544#", 0, mur_referencia(m) != NULL ? mur_referencia(m) : "", 0.5, 2.0);
        return 0;
    }
    if (s_datos->nuevo && !s_datos->soloConsulta) {
        if (!di_DlogSiNo("#1556#")) return 0;
        // Cleared once the user has confirmed, so the question is not asked again for this record.
        s_datos->nuevo = 0;
    }
    return 1;
}

/* ---------------------------------------------------------------- the wall scheme */

// Item 73: the wall's axes symbol, oriented by the wall line's direction.
static void dibuja_esquema(qdlog, qitem, void *)
{
    vplan_salida_t *s = vplan_salida_actual();
    if (s != NULL && s_datos != NULL) utldgmur_dibuja_simbolo_ejes(s, s_datos->cos, s_datos->sin);
}

static int16_t limites_esquema(qdlog, qitem, void *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    if (s_datos == NULL) return 0;
    // Measures the symbol by drawing it into an output that only gathers limits, with the same
    // direction as dibuja_esquema, so the scale fits what is painted. The result is 0 when the box
    // comes out inverted.
    vplan_salida_t *l = vplan_crea_salida_limites();
    utldgmur_dibuja_simbolo_ejes(l, s_datos->cos, s_datos->sin);
    vplan_limites_salida(l, xmin, ymin, xmax, ymax);
    vplan_cierra_salida(l);
    return *xmin <= *xmax && *ymin <= *ymax ? 1 : 0;
}

static void pinta_esquema(qdlog dlg, qitem it)
{
    // The frame comes last so that the drawing cannot cover it.
    ctl_DibujaUserItemEscala(dlg, it);
    dlg_DibujaMarco3D(&it->ritem);
}

/* ---------------------------------------------------------------- running it */

qdlog dgmur_prepara_dialogo(dgmur_datos_t *datos, BOOL editarGrupos, BOOL conEsquema)
{
    ASERTO(datos != NULL && datos->muro != NULL && datos->obra != NULL);
    if (datos == NULL || datos->muro == NULL || datos->obra == NULL) return NULL;
    if (s_dlg == NULL) {
        s_dlg = res_LeeDialogo(DGMUR_RECURSOS, DGMUR_DIALOGO, -2);
        ASERTO_TEXTO(s_dlg != NULL, "dlg != NULL");
        if (s_dlg == NULL) return NULL;
        // The highest item number stands for the whole layout: if it is missing, the record is
        // released at once, and a later call reads the resource again.
        if (item(s_dlg, IT_ULTIMO) == NULL) {
            ERROR_INTERNO();   // a resource of another layout
            dgmur_libera_dialogo();
            return NULL;
        }
        // Items 0 and 1, accept and cancel, are left without this callback.
        for (qitem it = s_dlg->primerItem; it != NULL; it = it->siguiente)
            if (dlg_GetIdItem(it) >= 2) dlg_SetFuncItem(it, dgmur_item);
        qitem esquema = item(s_dlg, IT_ESQUEMA);
        ctl_UserItemEscala(s_dlg, esquema, limites_esquema, dibuja_esquema, NULL, NULL, NULL);
        // Set after ctl_UserItemEscala so that pinta_esquema is the painter; it calls the scaled
        // drawing itself and adds the frame.
        dlg_SetDibujoUserItem(esquema, pinta_esquema, FALSO);
    }
    // Must come before the fills below, which read the wall and the group mode from module state.
    s_datos = datos;
    s_editarGrupos = editarGrupos;
    qdlog dlg = s_dlg;
    dlg_SetDatosExtraDlog(dlg, datos);
    dlg_MuestraItems(dlg, 13, 14, FALSO);
    dlg_MuestraItems(dlg, 68, 72, FALSO);
    dlg_MuestraItems(dlg, IT_NOMBRE_GPI, IT_NOMBRE_GPF, !editarGrupos);
    dlg_MuestraItems(dlg, IT_GPI, IT_GPF, editarGrupos);
    dlg_MuestraItems(dlg, IT_ESQUEMA, IT_ESQUEMA, conEsquema);
    dlg_HabilitaItem(item(dlg, IT_ESQUEMA), FALSO);
    pop_SetSeleccion(dlg, IT_TIPO, (int16_t)(muro()->tipo == MURO_FABRICA ? 1 : 0));
    dlg_SetTextoItem(dlg, item(dlg, IT_UNIDAD_TENSION), conv_texto_unidad(12));
    dlg_SetTextoItem(dlg, item(dlg, IT_UNIDAD_BALASTO), conv_texto_unidad(37));
    dlg_SetTextoItem(dlg, item(dlg, IT_REFERENCIA), mur_referencia(muro()) != NULL ? mur_referencia(muro()) : "");
    pon_grupos(dlg);
    pon_scroll(dlg);
    pon_filas(dlg);
    pon_cimentacion(dlg);
    pon_empujes(dlg);
    // Read-only: nothing but accept and the scroll bar can be used.
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) {
        const int16_t id = dlg_GetIdItem(it);
        // Sets both states, not just the disabled one, because the kept record may come from a
        // read-only run. The scheme is passed over so that it stays disabled.
        if (id != 0 && id != IT_SCROLL && id != IT_ESQUEMA) dlg_HabilitaItem(it, !datos->soloConsulta);
    }
    dlg_MuestraItems(dlg, 1, 1, !datos->soloConsulta);
    return dlg;
}

// The data record usually lives in the caller's frame, so both the dialog and the module must let
// go of it before that frame ends. The dialog record itself is kept.
void dgmur_termina_dialogo(void)
{
    if (s_dlg != NULL) dlg_SetDatosExtraDlog(s_dlg, NULL);
    s_datos = NULL;
    s_editarGrupos = FALSO;
}

int16_t dgmur_edita_muro(obra_t *obra, muro_t **pmuro, BOOL editarGrupos, BOOL soloConsulta, BOOL conEsquema,
                         BOOL nuevo, double cos, double sin)
{
    ASERTO(obra != NULL && pmuro != NULL && *pmuro != NULL);
    if (obra == NULL || pmuro == NULL || *pmuro == NULL) return 0;
    cur_Espera();
    dgmur_datos_t datos = {obra, mur_copia(*pmuro, obra, CIERTO), cos, sin, (int16_t)(soloConsulta ? 1 : 0),
                           (int16_t)(nuevo ? 1 : 0)};
    qdlog dlg = dgmur_prepara_dialogo(&datos, editarGrupos, conEsquema);
    if (dlg != NULL) {
        // The width cells and the foundation buttons.
        hlp_par_t ayudas[2 * DGMUR_FILAS + 4] = {{51, 1265}, {52, 1266}, {54, 1267}, {53, 1268}};
        int16_t n = 4;
        // Adds cells 1 and 3 of each row, items 16 and 18 up to 44 and 46. Four buttons and ten
        // cells fill the fourteen places of ayudas exactly.
        for (int16_t r = 0; r < DGMUR_FILAS; r++) {
            ayudas[n++] = {(int16_t)(IT_FILA0 + CELDAS * r + 1), 1248};
            ayudas[n++] = {(int16_t)(IT_FILA0 + CELDAS * r + 3), 1248};
        }
        hlp_AyudaDlog(dlg, ayudas, n, TU_CATALOGO_UNIDIR);
    }
    cur_Restaura();
    // A dialog that could not be prepared counts as not accepted, so the copy is freed below and
    // the caller's wall stays.
    int16_t r = dlg != NULL ? hlp_EjecutaDlogAyuda(dlg, dgmur_al_cerrar) : 0;
    if (dlg != NULL) hlp_LiberaAyuda(dlg);
    dgmur_termina_dialogo();
    if (r == 1) {
        // From here any other pointer to the old wall is dead; callers must go on through *pmuro,
        // which takes over the copy.
        mur_libera(*pmuro, obra);
        *pmuro = datos.muro;
        mur_comprueba(*pmuro, obra);
        return 1;
    }
    mur_libera(datos.muro, obra);
    return 0;
}

// Resetting the pointer makes the next dgmur_prepara_dialogo read the resource afresh. Not to be
// called while the dialog runs.
void dgmur_libera_dialogo(void)
{
    if (s_dlg != NULL) dlg_LiberaDlog(s_dlg);
    s_dlg = NULL;
}
