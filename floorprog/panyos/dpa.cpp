// dpa.cpp - panel data (dpa.h).
//
// Mended fault: loading a dome as the waffle defaults left the defaults'
// dome code as it was (0 on a new job), so a waffle laid with them was saved
// with a code its dome does not have and every later reading outside the
// floor entry asked for its panels to be rebuilt; the code is now
// taken from the dome with its grid and ribs.
#define MODULO_FUENTE "dpa (UNIDIR)"

#include "dpa.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <climits>
#include <cstdio>
#include <initializer_list>

#include "arbaslos.h"
#include "bidir.h"
#include "bucledlg.h"
#include "calc2.h"
#include "convers.h"
#include "dibplant.h"
#include "divvigas.h"
#include "herram.h"
#include "mv.h"
#include "obrapath.h"
#include "opciones.h"
#include "tipforja.h"
#include "tipoforj.h"
#include "recurgen.h"
#include "vdefobra.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "cap.h"
#include "caseton.h"
#include "bibpanyo.h"
#include "parehpa.h"
#include "velkdir.h"
#include "defectos.h"
#include "dgdatalv.h"
#include "dgdatuni.h"
#include "entestad.h"
#include "gp.h"
#include "mensajes.h"
#include "mpa.h"
#include "opp.h"
#include "panyo.h"
#include "planta.h"
#include "sonido.h"
#include "undoredo.h"
#include "unrece.h"
#include "veassert.h"

#define TEXTO_ELIGE_PANYO "#1351#"
#define UNDO_DATOS "#573#"
#define TEXTO_PANYO "#323#"
#define TEXTO_LOSA_TERRENO "#552#"
#define DPA_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define DPA_DIALOGO_LOSA 270
#define DPA_DIALOGO_RETICULAR 273
// These codes pick the unit for conv_convierte and conv_texto_unidad alike, so the value shown in
// items 21 and 24 and the unit text beside it (items 20 and 23) agree only while both calls take
// the same code.
#define CNV_TENSION 12
#define CNV_BALASTO 37

// Millimetres of a length in metres, held to a 16-bit field.
static uint16_t milimetros(double m)
{
    // Rounds to the nearest millimetre before the limits are applied, so 0.8 m gives 800 and 70 m
    // gives 65535 rather than a wrapped value; negative lengths give 0.
    const double r = std::floor(m * 1000 + 0.5);
    return (uint16_t)(r < 0 ? 0 : (r > 65535 ? 65535 : r));
}

// Copies name, depth, grid, ribs and piece code of a dome file into the waffle defaults. The
// defaults are touched only after the file has been read, so a failed reading leaves them as they
// were.
BOOL dpa_carga_caseton(const char *nombre, struct planta_uni_t *)
{
    ASERTO_PUNTERO(nombre);
    if (nombre == NULL) return FALSO;
    caseton_t *cas = cas_lee_fichero(nombre, NULL, FALSO);
    if (cas == NULL) return FALSO;   // the reader said why
    mpa_defectos_t *d = mpa_defectos();
    // Clearing the whole field first and copying one byte less than its size keeps the name
    // terminated, even when it has to be cut.
    memset(d->nombre_caseton, 0, sizeof d->nombre_caseton);
    strncpy(d->nombre_caseton, nombre, sizeof d->nombre_caseton - 1);
    def_asigna_palt(cas_canto(cas));
    // Index 0 is the X direction and 1 the Y direction, the same order dpa_cambia_caseton uses for
    // a panel's own grid and ribs.
    d->reticula[0] = milimetros(cas_entreeje('X', cas));
    d->reticula[1] = milimetros(cas_entreeje('Y', cas));
    d->nervios[0] = milimetros(cas_ancho_nervio('X', cas));
    d->nervios[1] = milimetros(cas_ancho_nervio('Y', cas));
    d->codigo_caseton = cas_num_piezas(cas);
    cas_libera(cas);
    return CIERTO;
}

/* ---------------------------------------------------------------- panel data */

static panyo_t *s_pa_datos = NULL;

// Gives the panel whose data dialog is running. It is set by dpa_datos_panyo just before the
// dialog and is NULL again once that function returns.
panyo_t *dpa_panyo_en_dialogo(void) { return s_pa_datos; }

// Runs the dialog that suits the kind of panel and returns non-zero when it was accepted. The slab
// and waffle dialogs work on copies in s_losa and s_ret, so cancelling them leaves the panel
// unchanged.
int16_t dpa_datos_panyo(panyo_t *pa, int32_t numero, lista_t *panyos, struct planta_uni_t *planta)
{
    if (pa == NULL) return 0;
    opp_pon_mensaje_pendiente();
    // The undo step is opened before the dialog can change anything; its closing counterpart
    // below, with the same UNDO_DATOS text, is called only when the dialog was accepted.
    unre_antes_de_accion(planta, UNRECE_PLANTA, UNDO_DATOS);
    s_pa_datos = pa;
    mpa_redibuja_panyo(pa, 1, planta);
    int16_t aceptado = 0;
    switch (pa_tipo_panyo(pa)) {
    case PANYO_UNIDIR: aceptado = dgdatuni_dialogo(pa, numero, planta); break;
    case PANYO_RETICULAR:
    case PANYO_ABACO: aceptado = dpa_datos_reticular(pa, panyos, numero, planta); break;
    case PANYO_ALVEOPLACA: aceptado = dgdatalv_datos_panyo(pa, numero, planta); break;
    case PANYO_LOSA:
    case PANYO_LOSA_CIMENTACION: aceptado = dpa_datos_losa(pa, panyos, numero, planta); break;
    default: ERROR_INTERNO(); break;
    }
    if (s_pa_datos != NULL) mpa_redibuja_panyo(pa, 1, planta);
    s_pa_datos = NULL;
    if (aceptado) unre_despues_de_accion(planta, UNRECE_PLANTA, UNDO_DATOS);
    return aceptado;
}

// Handler of the operation that asks for a panel and opens its data. A typed panel number is tried
// first, then a typed point, then a click in the drawing. It returns -1 when abandoned, 2 when a
// point fell on a panel, opening or not, and 0 otherwise.
int dpa_datos_panyos(char tecla, int estado, struct planta_uni_t *planta)
{
    if (estado == -1) {
        panyo_t *nada = NULL;
        mpa_fin_seleccion(&nada);
        return -1;
    }
    // The prompt is shown once for each pending mark. dpa_datos_panyo sets the mark again, so the
    // prompt comes back after a dialog has closed.
    if (opp_toma_mensaje_pendiente()) {
        mens_pon_textos(TEXTO_ELIGE_PANYO, NULL, 7, 11);
        c2_punto_tecleado(NULL);
    }
    lista_t *panyos = pl_panyos(planta);
    double valor = 0;
    if (c2_valor_tecleado(&valor)) {
        // Panel numbers are positions in the panel list starting at 1, and openings take up
        // numbers too. The range is checked on the double before the cast, so 2.7 opens panel 2,
        // while 0 or a number beyond the list only beeps.
        const double n = std::floor(valor);
        panyo_t *pa = n >= 1 && n <= l_longitud(panyos) ? (panyo_t *)l_dato(l_nodo_posicion((int32_t)n, panyos)) : NULL;
        if (pa == NULL || pa_hueco(pa)) {
            sonido_pitido(2);
            return 0;
        }
        sonido_pitido(0);
        met_fin_mensaje();
        dpa_datos_panyo(pa, (int32_t)n, panyos, planta);
        opp_pon_mensaje_pendiente();
        return 0;
    }
    punto_t *t = NULL;
    punto_t p;
    if (c2_punto_tecleado(&t) && t != NULL) {
        // The point is copied before its memory is released. A typed point then counts as the
        // selection key, whatever key came in.
        p = *t;
        p_libera(t);
        tecla = CAP_TECLA_SELECCION;
    } else if (ente_zona_pulsacion() == ENTE_ZONA_DIBUJO) {
        p = ente_punto_pulsacion();
    } else {
        return 0;
    }
    // Reached only with a point in hand: the cancel key pressed outside the drawing zone has
    // already returned 0 above and does not reset the suboption.
    if (tecla == CAP_TECLA_ANULAR) {
        sonido_pitido(1);
        opp_asigna_subopcion(0);
        return 0;
    }
    if (tecla != CAP_TECLA_SELECCION) return 0;
    panyo_t *pa = pa_busca_panyo_en_punto(&p, panyos);
    if (pa == NULL) return 0;
    if (pa_hueco(pa)) {
        sonido_pitido(2);
        return 2;
    }
    sonido_pitido(0);
    met_fin_mensaje();
    // Counts the nodes ahead of the panel to get the same number that can be typed: a panel in the
    // third node gets 3.
    int32_t numero = 1;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL && l_dato(n) != pa; n = l_siguiente(n, panyos)) numero++;
    dpa_datos_panyo(pa, numero, panyos, planta);
    return 2;
}

/* ---------------------------------------------------------------- the values the dialogs take */

int32_t dpa_acota_canto(int32_t cm, int32_t minimo)
{
    // The maximum is applied first and the minimum last, so the minimum wins should it ever exceed
    // DPA_CANTO_MAXIMO. With a minimum of 15, a depth of 12 becomes 15.
    if (cm > DPA_CANTO_MAXIMO) cm = DPA_CANTO_MAXIMO;
    return cm < minimo ? minimo : cm;
}

int32_t dpa_acota_desnivel(int32_t cm)
{
    return cm < -DPA_DESNIVEL_MAXIMO ? -DPA_DESNIVEL_MAXIMO : (cm > DPA_DESNIVEL_MAXIMO ? DPA_DESNIVEL_MAXIMO : cm);
}

double dpa_acota_coeficiente(double c) { return c < 0 ? 0.0 : (c > 1 ? 1.0 : c); }

int32_t dpa_canto_minimo_losa(BOOL terreno)
{
    double viga = 0, ancho = 0, losa = 0;
    vdef_dimensiones_minimas(terreno, &viga, &ancho, &losa);
    // Rounds up to whole centimetres, with a small allowance so that noise in the double does not
    // cost a centimetre: 15.00001 gives 15, but 15.2 gives 16.
    return (int32_t)std::ceil(losa - 0.00005);
}

// Common end of a depth change: the panel is marked for calculation and the job as modified. The
// beams are looked at only when reconstruir is set, and the results are dropped only if that
// review reports something.
static void cambio_de_canto(panyo_t *pa, BOOL reconstruir, struct planta_uni_t *planta)
{
    pa_lo_marca_calcular_armar(pa);
    pl_asigna_hayCambios(planta, CIERTO);
    if (reconstruir && mv_revisa_vigas_panyo(pa, 1, planta, NULL)) opc_descartar_resultados(FALSO, planta);
}

// The base reinforcement record of a two-way panel (solid slab, waffle or
// drop panel); NULL for any other kind.
static arm_base_t *armado_base(panyo_t *pa)
{
    if (pa_losa(pa)) return pabi_datos_losa(pa);
    if (pa_reticular(pa)) return pabi_datos_reticular(pa);
    if (pa_abaco(pa)) return pabi_datos_abaco(pa);
    return NULL;
}

// A depth change drops a base reinforcement the user set when the tables
// offer none of its meshes for the new depth: the panel goes back to the
// tables' reinforcement and the base reinforcement dialog is offered again
// for the new depth (cancelled, the tables' reinforcement stays).
// (Recomputing the mesh's computed reinforcement belongs to the slab
// results, not built yet.)
void dpa_cambia_canto(panyo_t *pa, uint16_t alto, BOOL reconstruir, struct planta_uni_t *planta)
{
    if (pa == NULL) return;
    // The new depth has to be in the panel before armbasbi_comprueba_panyo runs, because that
    // check receives nothing but the panel and must judge the meshes against the new depth.
    pa->alto = alto;
    arm_base_t *arm = armado_base(pa);
    BOOL definida = FALSO;
    if (arm != NULL && !armbasbi_comprueba_panyo(pa, &definida) && definida) {
        armbasbi_inicia(arm);
        // Finds the panel's position, from 1, to hand to the reinforcement dialog. It stays 0 when
        // there is no floor or the panel is not in its list.
        int32_t numero = 0, i = 0;
        lista_t *panyos = planta != NULL ? pl_panyos(planta) : NULL;
        for (nodo_lista_t *n = l_primero(panyos); n != NULL && numero == 0; n = l_siguiente(n, panyos)) {
            i++;
            if (l_dato(n) == pa) numero = i;
        }
        abl_pide_armado_base(pa, numero, planta);
    }
    cambio_de_canto(pa, reconstruir, planta);
}

// Writes the edited slab values into the panel, limiting them again here. A panel whose stored
// depth lies below the present minimum is therefore raised by accepting the dialog untouched:
// stored 12 with a minimum of 15 becomes 15 and counts as a depth change.
void dpa_acepta_losa(panyo_t *pa, const dpa_losa_t *v, struct planta_uni_t *planta)
{
    const int32_t canto = dpa_acota_canto(v->canto, dpa_canto_minimo_losa(pa_losa_sobre_terreno(pa)));
    const int32_t desnivel = dpa_acota_desnivel(v->desnivel);
    // Both comparisons need the panel's old values, so they come before the assignments below;
    // taken later, a change of level would go unnoticed and the beams would not be reviewed.
    const BOOL nivel = desnivel != pa->desnivel || canto != pa->alto;
    const BOOL canto_cambia = canto != pa->alto;
    pa->desnivel = (int16_t)desnivel;
    // The fixity coefficient is held in the panel as a whole percentage, so 0.5 is stored as 50;
    // the dialogs divide by 100 to show it.
    pa->coefEmpotramiento = (uint8_t)std::lround(dpa_acota_coeficiente(v->coeficiente) * 100);
    pl_asigna_hayCambios(planta, CIERTO);
    if (pa_losa_sobre_terreno(pa)) {
        const BOOL balasto = v->balasto >= DPA_BALASTO_MINIMO && v->balasto <= DPA_BALASTO_MAXIMO;
        const BOOL tension = v->tension >= DPA_TENSION_MINIMA && v->tension <= DPA_TENSION_MAXIMA;
        // Subgrade modulus and bearing pressure are stored together or not at all: if either is
        // out of its range, the ground data of the panel stay as they were.
        if (balasto && tension) pa_asigna_terreno(v->balasto, v->tension, pa);
    }
    // FALSO keeps dpa_cambia_canto from reviewing the beams, since the next line does it once for
    // a change of depth, of level or of both.
    if (canto_cambia) dpa_cambia_canto(pa, (uint16_t)canto, FALSO, planta);
    if (nivel && mv_revisa_vigas_panyo(pa, 1, planta, NULL)) opc_descartar_resultados(FALSO, planta);
}

// The drop panels joined to pa through their edges, pa first.
static lista_t *abacos_unidos(panyo_t *pa)
{
    // The list is walked while it grows: neighbours found for one panel are added and later
    // searched in turn. With A touching B and B touching C, starting at A yields A, B and C.
    // Inserting without duplicates is what ends the walk. The caller destroys the list.
    lista_t *r = l_crear();
    l_insertar_cola(pa, r);
    for (nodo_lista_t *n = l_primero(r); n != NULL; n = l_siguiente(n, r)) {
        lista_t *c = paretis_abacos_contiguos((panyo_t *)l_dato(n), NULL);
        for (nodo_lista_t *m = l_primero(c); m != NULL; m = l_siguiente(m, c)) l_insertar_unico(l_dato(m), r);
        if (c != NULL) l_destruir(c);
    }
    return r;
}

// A drop panel takes only the depth, which goes to all the drop panels joined to it. A waffle
// panel takes only level and fixity, which go to its whole group, so that its panels do not end up
// with different values.
void dpa_acepta_reticular(panyo_t *pa, const dpa_reticular_t *v, struct planta_uni_t *planta)
{
    if (pa_abaco(pa)) {
        const int32_t canto = v->canto_abaco < 0 ? 0 : (v->canto_abaco > USHRT_MAX ? USHRT_MAX : v->canto_abaco);
        if (canto == pa->alto) return;
        pl_asigna_hayCambios(planta, CIERTO);
        lista_t *unidos = abacos_unidos(pa);
        for (nodo_lista_t *n = l_primero(unidos); n != NULL; n = l_siguiente(n, unidos)) {
            panyo_t *a = (panyo_t *)l_dato(n);
            if (dp_hay_pantalla()) dp_dibuja_panyo(a);
            a->alto = (uint16_t)canto;
            // The beams are divided after this panel has its new depth, and results are dropped
            // only if the division reports a change.
            if (dvv_divide_vigas_de_panyo(a, pl_vigas(planta), planta)) opc_descartar_resultados(FALSO, planta);
            pa_lo_marca_calcular_armar(a);
            if (dp_hay_pantalla()) dp_dibuja_panyo(a);
        }
        l_destruir(unidos);
        return;
    }
    const int32_t desnivel = dpa_acota_desnivel(v->desnivel);
    const uint8_t coef = (uint8_t)std::lround(dpa_acota_coeficiente(v->coeficiente) * 100);
    // The comparison is made on the stored forms, whole centimetres and whole percent, so a
    // coefficient that rounds to the same percentage is no change and does not mark the job as
    // modified.
    if (desnivel == pa->desnivel && coef == pa->coefEmpotramiento) return;
    lista_t *grupo = paretis_reticular_completo(pa);
    // Without a group the panel is treated as a group of one, which lets the loop below serve both
    // cases.
    if (grupo == NULL) {
        grupo = l_crear();
        l_insertar_cola(pa, grupo);
    }
    for (nodo_lista_t *n = l_primero(grupo); n != NULL; n = l_siguiente(n, grupo)) {
        panyo_t *r = (panyo_t *)l_dato(n);
        r->desnivel = (int16_t)desnivel;
        r->coefEmpotramiento = coef;
    }
    l_destruir(grupo);
    pl_asigna_hayCambios(planta, CIERTO);
    // Reviewed once, after the whole group has its new level, so that the beams are not judged
    // against a half-changed group.
    if (mv_revisa_vigas_panyo(pa, 1, planta, NULL)) opc_descartar_resultados(FALSO, planta);
}

/* ---------------------------------------------------------------- the dialogs */

static void pon_texto(qdlog dlg, int16_t id, const char *texto) { dlg_SetTextoItem(dlg, dlg_GetItem(dlg, id), texto); }

static void pon_entero(qdlog dlg, int16_t id, const char *formato, int32_t v)
{
    char t[32];
    snprintf(t, sizeof t, formato, v);
    pon_texto(dlg, id, t);
}

static void pon_real(qdlog dlg, int16_t id, const char *formato, double v)
{
    char t[40];
    snprintf(t, sizeof t, formato, v);
    pon_texto(dlg, id, t);
}

static double lee_item(qdlog dlg, int16_t id, double anterior)
{
    // When the text cannot be read as a number, the previous value is returned. The item callbacks
    // then write it back to the screen, which undoes the bad entry. The range given here is very
    // wide; each caller narrows it to its own limits.
    double v = anterior;
    return h_LeeValorItem(dlg_GetItem(dlg, id), -1e12, 1e12, &v) ? v : anterior;
}

// "Panel n" in its caption item.
static void pon_numero(qdlog dlg, int16_t id, int32_t numero)
{
    char *t = msg_expande(TEXTO_PANYO);
    char r[64];
    snprintf(r, sizeof r, "%s %d", t != NULL ? t : "", (int)numero);
    if (t != NULL) cad_libera(t);
    pon_texto(dlg, id, r);
}

// The four base-reinforcement values as "diameter / spacing" texts.
static void pon_armado(qdlog dlg, int16_t primero, const panyo_t *pa)
{
    const arm_base_t *a = pabi_arm_base(pa);
    for (int i = 0; i < 4; i++) {
        // A missing record or a diameter of 0 shows a dash; diameter 12 at spacing 20 shows "12
        // c/20". The four texts go to consecutive items, from 9 in the slab dialog and from 15 in
        // the waffle one.
        if (a == NULL || a->fi[i] <= 0) pon_texto(dlg, (int16_t)(primero + i), "-");
        else {
            char t[32];
            snprintf(t, sizeof t, "%d c/%d", a->fi[i], a->cada[i]);
            pon_texto(dlg, (int16_t)(primero + i), t);
        }
    }
}

// Working copy of the slab dialog, at file level because the item callbacks receive only the
// dialog, the item and the event. dpa_datos_losa fills it before the run and hands it to
// dpa_acepta_losa on acceptance.
static dpa_losa_t s_losa;
static int32_t s_minimo_losa = 0;

static void muestra_losa(qdlog dlg)
{
    pon_entero(dlg, 2, "%3d", s_losa.canto);
    pon_entero(dlg, 3, "%4d", s_losa.desnivel);
    pon_real(dlg, 6, "%4.2f", s_losa.coeficiente);
    // The ground values are kept in the program's internal units and converted only for display
    // (first argument 1); item_losa converts back with 0.
    if (s_losa.terreno) {
        pon_real(dlg, 21, "%6.0f", conv_convierte(1, CNV_TENSION, s_losa.tension));
        pon_real(dlg, 24, "%6.0f", conv_convierte(1, CNV_BALASTO, s_losa.balasto));
    }
}

// Takes the edited item into s_losa, held to its limits, and then rewrites the values, so that the
// user sees at once what was really taken.
static int16_t item_losa(qdlog dlg, qitem it, qevt)
{
    switch (dlg_GetIdItem(it)) {
    case 2: s_losa.canto = dpa_acota_canto((int32_t)std::lround(lee_item(dlg, 2, s_losa.canto)), s_minimo_losa); break;
    case 3: s_losa.desnivel = dpa_acota_desnivel((int32_t)std::lround(lee_item(dlg, 3, s_losa.desnivel))); break;
    case 6: s_losa.coeficiente = dpa_acota_coeficiente(lee_item(dlg, 6, s_losa.coeficiente)); break;
    case 21: {
        // The fallback is converted to the displayed unit first, because whatever lee_item returns
        // is converted back; a failed reading thus returns to the value already held.
        const double t = conv_convierte(0, CNV_TENSION, lee_item(dlg, 21, conv_convierte(1, CNV_TENSION, s_losa.tension)));
        s_losa.tension = t < DPA_TENSION_MINIMA ? DPA_TENSION_MINIMA : (t > DPA_TENSION_MAXIMA ? DPA_TENSION_MAXIMA : t);
        break;
    }
    case 24: {
        const double b = conv_convierte(0, CNV_BALASTO, lee_item(dlg, 24, conv_convierte(1, CNV_BALASTO, s_losa.balasto)));
        s_losa.balasto = b < DPA_BALASTO_MINIMO ? DPA_BALASTO_MINIMO : (b > DPA_BALASTO_MAXIMO ? DPA_BALASTO_MAXIMO : b);
        break;
    }
    default: break;
    }
    muestra_losa(dlg);
    return 1;
}

int16_t dpa_datos_losa(panyo_t *pa, lista_t *, int32_t numero, struct planta_uni_t *planta)
{
    qdlog dlg = res_LeeDialogo(DPA_RECURSOS, DPA_DIALOGO_LOSA, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return 0;
    // Whether the slab rests on the ground comes first: the minimum depth, the title, the ground
    // items and muestra_losa all depend on it.
    s_losa.terreno = pa_losa_sobre_terreno(pa);
    s_minimo_losa = dpa_canto_minimo_losa(s_losa.terreno);
    // pa_canto gives metres while the dialog works in centimetres: 0.30 becomes 30. Rounding
    // avoids a lost centimetre from a product such as 28.999.
    s_losa.canto = (int32_t)std::lround(pa_canto(NULL, pa) * 100);
    s_losa.desnivel = pa->desnivel;
    s_losa.coeficiente = pa->coefEmpotramiento / 100.0;
    s_losa.balasto = pa_balasto(pa, &s_losa.tension);
    if (s_losa.terreno) {
        char *titulo = msg_expande(TEXTO_LOSA_TERRENO);
        if (titulo != NULL) {
            dlg_SetTitulo(dlg, titulo);
            cad_libera(titulo);
        }
        pon_texto(dlg, 20, conv_texto_unidad(CNV_TENSION));
        pon_texto(dlg, 23, conv_texto_unidad(CNV_BALASTO));
    } else {
        dlg_MuestraItems(dlg, 19, 24, FALSO);
    }
    pon_numero(dlg, 27, numero);
    pon_armado(dlg, 9, pa);
    muestra_losa(dlg);
    for (int16_t id : {2, 3, 6, 21, 24}) dlg_SetFuncItem(dlg_GetItem(dlg, id), item_losa);
    const int16_t r = dlg_EjecutaDlog(dlg);
    dlg_LiberaDlog(dlg);
    // The dialog is already released here; the values come from s_losa, which the callbacks kept
    // up to date. Only a positive result counts as acceptance.
    if (r > 0) dpa_acepta_losa(pa, &s_losa, planta);
    return r > 0 ? 1 : 0;
}

// Working copy of the waffle and drop panel dialog. It is filled once, before the loop in
// dpa_datos_reticular, so values already edited survive when the dialog is rebuilt after a visit
// to the dome library.
static dpa_reticular_t s_ret;

static void muestra_reticular(qdlog dlg)
{
    pon_entero(dlg, 9, "%4d", s_ret.desnivel);
    pon_real(dlg, 12, "%4.2f", s_ret.coeficiente);
    pon_entero(dlg, 7, "%2d", s_ret.canto_abaco);
}

static int16_t item_reticular(qdlog dlg, qitem it, qevt)
{
    switch (dlg_GetIdItem(it)) {
    case 9: s_ret.desnivel = dpa_acota_desnivel((int32_t)std::lround(lee_item(dlg, 9, s_ret.desnivel))); break;
    case 12: s_ret.coeficiente = dpa_acota_coeficiente(lee_item(dlg, 12, s_ret.coeficiente)); break;
    case 7: {
        const long c = std::lround(lee_item(dlg, 7, s_ret.canto_abaco));
        // The value is held to 0..USHRT_MAX before it is narrowed, because it ends in the 16-bit
        // depth of the panel: 70000 becomes 65535.
        s_ret.canto_abaco = c < 0 ? 0 : (int32_t)(c > USHRT_MAX ? USHRT_MAX : c);
        break;
    }
    default: break;
    }
    muestra_reticular(dlg);
    return 1;
}

// The dome button: another dome is to be chosen in the dome library.
static BOOL s_elegir_caseton = FALSO;

static int16_t boton_caseton(qdlog, qitem, qevt)
{
    // The dialog ends with 0, which the caller does not take as acceptance; this flag is what
    // tells the dome button from a cancellation.
    s_elegir_caseton = CIERTO;
    dlg_TerminaDlog(0);
    return 1;
}

// Gives the dome to the whole waffle group of the panel. Name and depth are written to each of its
// panels, but joists are erased and panels rebuilt only where grid, ribs or piece code differ.
void dpa_cambia_caseton(panyo_t *pa, const caseton_t *cas, struct planta_uni_t *planta)
{
    if (pa == NULL || cas == NULL || !pa_reticular(pa)) return;
    const int piezas = cas_num_piezas(cas);
    ASERTO_TEXTO(piezas >= 0 && piezas <= UCHAR_MAX, "piezas <= UCHAR_MAX");
    // The piece code is kept in one byte of the panel (mins[2]), hence the limits 0 and 255.
    const uint8_t codigo = (uint8_t)(piezas < 0 ? 0 : piezas > UCHAR_MAX ? UCHAR_MAX : piezas);
    const long canto = std::lround(cas_canto(cas) * 100);
    uint16_t reticula[2], nervios[2];
    for (int d = 0; d < 2; d++) {
        const char dir = d == 0 ? 'X' : 'Y';
        // The limit is applied to the double, before rounding and narrowing, so a spacing above
        // 65.535 m gives 65535 instead of wrapping.
        reticula[d] = (uint16_t)std::lround(std::min(cas_entreeje(dir, cas) * 1000, (double)USHRT_MAX));
        nervios[d] = (uint16_t)std::lround(std::min(cas_ancho_nervio(dir, cas) * 1000, (double)USHRT_MAX));
    }
    lista_t *grupo = paretis_reticular_completo(pa);
    if (grupo == NULL) {
        grupo = l_crear();
        l_insertar_cola(pa, grupo);
    }
    lista_t *cambiados = l_crear();
    for (nodo_lista_t *n = l_primero(grupo); n != NULL; n = l_siguiente(n, grupo)) {
        panyo_t *r = (panyo_t *)l_dato(n);
        memset(r->nombre_forjado, 0, sizeof r->nombre_forjado);
        strncpy(r->nombre_forjado, cas_nombre(cas), sizeof r->nombre_forjado - 1);
        r->alto = (uint16_t)(canto < 0 ? 0 : canto > USHRT_MAX ? USHRT_MAX : canto);
        // Must be worked out before the copies below overwrite the old grid; afterwards no panel
        // would look changed and none would be rebuilt.
        const BOOL malla = memcmp(r->reticula, reticula, sizeof reticula) != 0 ||
                           memcmp(r->nervios, nervios, sizeof nervios) != 0 || r->mins[2] != codigo;
        memcpy(r->reticula, reticula, sizeof reticula);
        memcpy(r->nervios, nervios, sizeof nervios);
        r->mins[2] = codigo;
        if (!malla) continue;
        if (dp_hay_pantalla()) dp_dibuja_panyo(r);
        pa_borra_viguetas(r);
        l_insertar_cola(r, cambiados);
    }
    l_destruir(grupo);
    pl_asigna_hayCambios(planta, CIERTO);
    // Rebuilding waits until the whole group carries the new dome, so no panel is rebuilt beside
    // one that still has the old grid.
    if (!l_vacia(cambiados)) parehpa_rehacer_panyos(cambiados, planta, 1, dp_hay_pantalla() ? 1 : 0);
    l_destruir(cambiados);
}

// The dome named, from the job or its library; NULL when neither has it.
static caseton_t *caseton_actual(const char *nombre)
{
    if (nombre == NULL || nombre[0] == '\0') return NULL;
    char *obra = cas_ruta_fichero(nombre, FALSO), *biblioteca = cas_ruta_fichero(nombre, CIERTO);
    // Either place is enough. Looking for the files first gives a plain NULL for a dome found in
    // neither, without calling the reader. A dome returned belongs to the caller, who releases it.
    const BOOL existe = vdir_existe_fichero(obra) || vdir_existe_fichero(biblioteca);
    cad_libera(obra);
    cad_libera(biblioteca);
    return existe ? cas_lee_fichero(nombre, NULL, FALSO) : NULL;
}

// Dialog 273 filled for pa; with elegido, the dome chosen in its place.
static qdlog prepara_reticular(panyo_t *pa, int32_t numero, const caseton_t *elegido)
{
    qdlog dlg = res_LeeDialogo(DPA_RECURSOS, DPA_DIALOGO_RETICULAR, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return NULL;
    const BOOL abaco = pa_abaco(pa);
    pon_texto(dlg, 1, abaco ? "ABACO" : elegido != NULL ? cas_nombre(elegido) : pa->nombre_forjado);
    double rx = 0, ry = 0;
    pa_reticula(pa, &rx, &ry);
    if (elegido != NULL) {
        rx = cas_entreeje('X', elegido);
        ry = cas_entreeje('Y', elegido);
    }
    char t[64];
    snprintf(t, sizeof t, "%g x %g", rx, ry);
    pon_texto(dlg, 3, t);
    pon_numero(dlg, 4, numero);
    pon_armado(dlg, 15, pa);
    // A drop panel hides the dome button and the level and fixity items; a waffle panel hides the
    // drop panel depth instead. This matches what dpa_acepta_reticular takes for each kind.
    if (abaco) {
        dlg_MuestraItems(dlg, 5, 5, FALSO);
        dlg_MuestraItems(dlg, 9, 13, FALSO);
    } else {
        dlg_MuestraItems(dlg, 6, 8, FALSO);
        dlg_SetFuncItem(dlg_GetItem(dlg, 5), boton_caseton);
    }
    muestra_reticular(dlg);
    for (int16_t id : {7, 9, 12}) dlg_SetFuncItem(dlg_GetItem(dlg, id), item_reticular);
    return dlg;
}

// Runs the dialog again after each visit to the dome library until it is accepted or cancelled.
// The chosen dome is only held in elegido meanwhile; the panel gets it on acceptance, so
// cancelling drops the choice.
int16_t dpa_datos_reticular(panyo_t *pa, lista_t *, int32_t numero, struct planta_uni_t *planta)
{
    s_ret.desnivel = pa->desnivel;
    s_ret.coeficiente = pa->coefEmpotramiento / 100.0;
    s_ret.canto_abaco = pa->alto;
    caseton_t *elegido = NULL;   // another dome chosen in the library
    int16_t r = 0;
    for (;;) {
        qdlog dlg = prepara_reticular(pa, numero, elegido);
        if (dlg == NULL) break;
        s_elegir_caseton = FALSO;
        r = dlg_EjecutaDlog(dlg);
        dlg_LiberaDlog(dlg);
        if (!s_elegir_caseton) break;
        // actual is owned by this pass of the loop, as a copy or a fresh reading, and is released
        // at its end; elegido can therefore be replaced without affecting it.
        caseton_t *actual = elegido != NULL ? cas_copia(elegido) : caseton_actual(pa->nombre_forjado);
        caseton_t *otro = bcas_dialogo_biblioteca(actual, BCAS_SELECCION);
        const char *antes = actual != NULL ? cas_nombre(actual) : pa->nombre_forjado;
        // A dome with the same name, ignoring case, is no new choice and is released. Leaving the
        // library without one keeps the earlier choice, and the dialog opens again in both cases.
        if (otro != NULL && !cad_cadenas_iguales_may_o_min(cas_nombre(otro), antes)) {
            if (elegido != NULL) cas_libera(elegido);
            elegido = otro;
        } else if (otro != NULL)
            cas_libera(otro);
        if (actual != NULL) cas_libera(actual);
    }
    s_elegir_caseton = FALSO;
    if (r > 0 && elegido != NULL && !pa_abaco(pa)) {
        // The dome goes in before the beam review because it can change the panel's depth. Level
        // and fixity follow in dpa_acepta_reticular, which makes its own review if they changed.
        dpa_cambia_caseton(pa, elegido, planta);
        if (mv_revisa_vigas_panyo(pa, 1, planta, NULL)) opc_descartar_resultados(FALSO, planta);
    }
    if (elegido != NULL) cas_libera(elegido);
    if (r > 0) dpa_acepta_reticular(pa, &s_ret, planta);
    return r > 0 ? 1 : 0;
}

/* ---------------------------------------------------------------- one-way floor types */

char *dpa_nombre_fichero_tfo(const char *nombre, BOOL relativo)
{
    // With relativo, without a job name or when no job path can be built, the result is the bare
    // file name: "T1" gives "T1.TFO". Otherwise it is the path in the job's data. The string
    // returned is the caller's to release.
    char *fichero = cad_formato("%s.TFO", nombre != NULL ? nombre : "");
    if (relativo || vdefObra.nombre == NULL) return fichero;
    char *ruta = opath_fichero_dat(vdefObra.nombre, fichero);
    if (ruta == NULL) return fichero;
    cad_libera(fichero);
    return ruta;
}

BOOL dpa_edita_tipo_forjado(int modo, const char *fichero, const char *fichero_destino)
{
    // Mode 1 keeps the joists already loaded for the dialog; the other modes release them first.
    // Without a destination, the dialog is given the source file as its destination too.
    if (modo != 1) tfo_libera_viguetas();
    return tipforja_dialogo(fichero, fichero_destino != NULL ? fichero_destino : fichero, modo);
}
