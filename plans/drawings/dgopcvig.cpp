// dgopcvig.cpp - the beam drawing options dialog (see dgopcvig.h).
#define MODULO_FUENTE "dgopcvig"
#include "dgopcvig.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bucledlg.h"
#include "dgtamtxt.h"
#include "dlginfo.h"
#include "herram.h"
#include "opdvigas.h"
#include "popupitm.h"
#include "recurgen.h"
#include "veassert.h"

// Edits a working copy of the beam drawing options in a modal dialog. dgopcvig_opciones reads the
// options, sets the items from them and runs the dialog; meanwhile dgopcvig_cambio handles only
// the hook length, the text sizes button and the page buttons. The check items are read back just
// once, on acceptance, and then everything is written together. On a cancel the working copy is
// simply dropped, since the next opening reads it again.
static opciones_dibujo_vigas s_opc;
// Kept apart from s_opc.op_archivo_81 so that an edit reaches the options only on acceptance.
static int16_t s_patilla = 10;
static BOOL s_abierto = FALSO;

namespace {

// The check items and their fields, in the order of the table.
struct casilla_t {
    // Exactly one of the two pointers is set in each row; the code that loads and stores the items
    // picks the type by testing entero for NULL.
    int16_t item;
    int16_t *entero;   // one of the archive values
    BOOL *marca;       // or one of the switches
};

// One table serves both directions, so a row added here is loaded and saved with no other change.
// The pointers lead into o, which must outlive the returned rows.
std::vector<casilla_t> casillas(opciones_dibujo_vigas &o)
{
    return {{4, &o.op_archivo_75, NULL},
            {5, &o.op_archivo_83, NULL},
            {6, &o.op_archivo_84, NULL},
            {8, &o.op_archivo_78, NULL},
            {10, &o.op_archivo_80, NULL},
            {11, &o.op_archivo_85, NULL},
            {12, &o.op_archivo_87, NULL},
            {13, &o.op_archivo_86, NULL},
            {2, NULL, &o.dibujar_barras_en_viga},
            {3, NULL, &o.dibujar_estribos_en_viga},
            {14, NULL, &o.invertir_posicion_de_barras},
            {20, NULL, &o.rotular_SUPERIOR_INFERIOR_ESTRIBOS},
            {21, NULL, &o.longitud_armadura_negativa_pasante},
            {22, NULL, &o.acumulado_estribos_en_detalle_corte},
            {23, NULL, &o.flecha_cotas_patillas_y_anclaje_montaje_y_positivos},
            {26, NULL, &o.rotular_escala_en_portico_y_secciones},
            {27, NULL, &o.simplificar_acotacion_anclajes},
            {28, NULL, &o.rotular_distancia_portaestribos_y_positivos},
            {29, NULL, &o.rotular_textos_positivos_debajo_de_barra},
            {31, NULL, &o.armadura_tipificada_en_positivos}};
}

void muestra_patilla(qdlog dlg)
{
    char t[16];
    snprintf(t, sizeof t, "%d", (int)s_patilla);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, DGOPCVIG_PATILLA), t);
}

// Items 17 to 19 lie in neither range and so stay visible on both pages.
void pagina(qdlog dlg, int n)
{
    dlg_MuestraItems(dlg, 2, 14, n == 1);
    dlg_MuestraItems(dlg, 20, 35, n == 2);
    dlg_VisibilidadItem(dlg_GetItem(dlg, DGOPCVIG_SIGUIENTE), n == 1);
    dlg_VisibilidadItem(dlg_GetItem(dlg, DGOPCVIG_ANTERIOR), n == 2);
}

}   // namespace

int16_t dgopcvig_lee_patilla(const char *texto, int16_t actual)
{
    if (texto == NULL) return actual;
    const char *p = texto;
    while (*p == ' ') p++;
    // The scan below moves p on to check the whole text, so the start of the number is kept for
    // strtod.
    const char *inicio = p;
    int cifras = 0, puntos = 0;
    for (; *p != '\0' && *p != ' '; p++) {
        if (isdigit((unsigned char)*p)) cifras++;
        else if (*p == '.' && puntos == 0) puntos++;
        else return actual;
    }
    while (*p == ' ') p++;
    // Only spaces may follow the number, and a lone point has no digit: "12 3" and "." both keep
    // the current value.
    if (*p != '\0' || cifras == 0) return actual;
    const double v = strtod(inicio, NULL);
    // Tested before the narrowing, so a very long run of digits never reaches the int16_t cast.
    // "12.7" gives 12 and "99.5" gives 99, while "0.9" is refused.
    if (!(v >= 1.0 && v <= 99.0 + 0.999999)) return actual;
    const int16_t entero = (int16_t)v;
    return entero >= 1 && entero <= 99 ? entero : actual;
}

int16_t dgopcvig_cambio(qdlog dlg, qitem it, qevt)
{
    if (!s_abierto || it == NULL) return 1;
    switch (dlg_GetIdItem(it)) {
    case DGOPCVIG_PATILLA:
        s_patilla = dgopcvig_lee_patilla(dlg_GetTextoItem(it), s_patilla);
        // Rewritten after good and bad input alike: "12.7" turns into 12, and refused text gives
        // way to the kept value.
        muestra_patilla(dlg);
        break;
    case DGOPCVIG_TAMANYOS: dgtamtxt_dialogo(); break;   // saves the sizes itself when accepted
    case DGOPCVIG_SIGUIENTE: pagina(dlg, 2); break;
    case DGOPCVIG_ANTERIOR: pagina(dlg, 1); break;
    default: break;
    }
    return 1;
}

int16_t dgopcvig_opciones(void)
{
    if (s_abierto) return 0;   // one at a time
    opd_lee(&s_opc);
    // A stored length out of range is replaced by 10 before patillaAntes is taken, so this
    // replacement alone does not count as a change by the user.
    s_patilla = s_opc.op_archivo_81 >= 1 && s_opc.op_archivo_81 <= 99 ? s_opc.op_archivo_81 : 10;
    const int16_t patillaAntes = s_patilla, despieceAntes = s_opc.op_archivo_78;
    qdlog dlg = res_LeeDialogo(ENTORNO_RECURSOS, DGOPCVIG_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dialogo != NULL");
    if (dlg == NULL) return 0;
    // Set only once the dialog is loaded: a failed load returns with the flag still clear and the
    // dialog can be opened again.
    s_abierto = CIERTO;
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, dgopcvig_cambio);
    for (const casilla_t &c : casillas(s_opc))
        dlg_MarcaItem(dlg_GetItem(dlg, c.item), c.entero != NULL ? *c.entero != 0 : *c.marca != 0);
    dlg_MarcaRadioId(dlg, s_opc.acotar_intervalo_estribos ? 34 : 33);
    muestra_patilla(dlg);
    h_MarcoUserItem(dlg_GetItem(dlg, DGOPCVIG_MARCO), H_MARCO_HUNDIDO, 2);
    const char lado = s_opc.en_armadura_negativa_pasante_acotar_Izq_Der_Ambas;
    pop_SetSeleccion(dlg, 35, lado == 'D' ? 1 : lado == 'A' ? 2 : 0);
    pagina(dlg, 1);
    const int16_t r = dlg_EjecutaDlog(dlg) == 1 ? 1 : 0;
    if (r == 1) {
        for (const casilla_t &c : casillas(s_opc)) {
            const BOOL m = dlg_ItemMarcado(dlg_GetItem(dlg, c.item)) ? CIERTO : FALSO;
            // An archive value is stored as 0 or 1, so any other nonzero value it held becomes 1.
            if (c.entero != NULL) *c.entero = (int16_t)m;
            else *c.marca = m;
        }
        s_opc.acotar_intervalo_estribos = dlg_ItemMarcado(dlg_GetItem(dlg, 34)) ? CIERTO : FALSO;
        const int16_t e = pop_GetSeleccion(dlg, 35);
        s_opc.en_armadura_negativa_pasante_acotar_Izq_Der_Ambas = e == 1 ? 'D' : e == 2 ? 'A' : 'I';
        // Must come after the loop above, which has just put item 8's new state into
        // op_archivo_78.
        if (s_opc.op_archivo_78 != despieceAntes || s_patilla != patillaAntes)
            di_DlogInfoEntorno(DGOPCVIG_AVISO_CAMBIO);
        s_opc.op_archivo_81 = s_patilla;
        opd_graba(&s_opc);
    }
    dlg_LiberaDlog(dlg);
    s_abierto = FALSO;
    return r;
}

void pln_lanzar_dialogo_opciones_de_vigas(void) { dgopcvig_opciones(); }
