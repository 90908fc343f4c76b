// dlgidiom.cpp - the international settings dialog.
#define MODULO_FUENTE "dlgidiom (ENTORNO)"

#include "dlgidiom.h"

#include <cstring>
#include <string>
#include <vector>

#include "dlginfo.h"
#include "entunid.h"
#include "bucledlg.h"
#include "herram.h"
#include "popupitm.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"

// Runs the dialog that sets language, unit system and design codes, and keeps asking until the
// application takes the settings. idn_DlogInternacional is the outer loop: it calls idn_DlogNormas
// on the caller's record, writes the record, switches the language and asks the registered check.
// idn_DlogNormas is the inner loop: it works on a copy of the record and builds the dialog anew
// each time another language is picked. The file-level flags and function pointers must be set
// before the run; they decide which code pop-ups coloca lays out and what happens after each
// round.
enum {
    IT_IDIOMA = 3, IT_NORMAS = 4, IT_GRUPO = 5, IT_SISTEMA1 = 6, IT_SISTEMA2 = 7,
    IT_ETQ_HORM = 8, IT_HORM = 9, IT_ETQ_CONF = 10, IT_CONF = 11, IT_ETQ_LAM = 12, IT_LAM = 13
};
#define IDN_ANCHO_POPUP 35
#define IDN_FIN_IDIOMA 2   // the dialog's result when the language changed

// Asserted at every round of idn_DlogInternacional, so idn_RegistraNormas has to run before the
// settings are opened.
static BOOL s_normas_inicializadas = FALSO;
static BOOL hay_normaHorm = FALSO, hay_normaAceroConf = FALSO, hay_normaAceroLam = FALSO;
static idn_func_cambio_t ce_OnCambioInternacional = NULL;
static dlg_func_t s_funcPrueba = NULL;

void idn_RegistraNormas(BOOL horm, BOOL conf, BOOL lam)
{
    hay_normaHorm = horm;
    hay_normaAceroConf = conf;
    hay_normaAceroLam = lam;
    s_normas_inicializadas = CIERTO;
}

void idn_PonCompruebaInternacional(idn_func_cambio_t f) { ce_OnCambioInternacional = f; }
void idn_PonFuncionDialogo(dlg_func_t func) { s_funcPrueba = func; }

/* ---------------------------------------------------------------- the codes dialog */

// The lines of a text of the environment catalog.
static std::vector<std::string> lineas(uint16_t texto)
{
    // Splits at each line feed. An empty line between two feeds is kept, because its position is
    // the number of a choice, while a feed at the very end adds no extra line: "A\n\nB\n" gives
    // "A", "" and "B". A missing text gives an empty list.
    std::vector<std::string> r;
    char *t = msg_copia_texto_entorno(texto, 0);
    std::string s = t != NULL ? t : "";
    if (t != NULL) msg_libera_copia(t);
    size_t a = 0;
    while (a <= s.size()) {
        size_t b = s.find('\n', a);
        if (b == std::string::npos) b = s.size();
        if (b > a || b < s.size()) r.push_back(s.substr(a, b - a));
        a = b + 1;
    }
    return r;
}

static void llena(qdlog q, int16_t id, uint16_t texto, int16_t n, int32_t valor)
{
    std::vector<std::string> l = lineas(texto);
    // The catalog text must have as many lines as the record has values. A shorter text is padded
    // with empty lines so that the pointers below exist; lines past n are not passed on.
    ASERTO(static_cast<int16_t>(l.size()) == n);
    while (static_cast<int16_t>(l.size()) < n) l.push_back("");
    std::vector<const char *> p;
    for (int16_t i = 0; i < n; i++) p.push_back(l[static_cast<size_t>(i)].c_str());
    // The record counts choices from 1 and the pop-up from 0, so value 3 selects row 2. The
    // pointers in p lead into l, which therefore has to outlive this call.
    h_LlenaPopUp(q, dlg_GetItem(q, id), p.data(), n, static_cast<int16_t>(valor - 1), IDN_ANCHO_POPUP, n);
}

static int16_t al_cambiar_idioma(qdlog q, qitem, qevt)
{
    // Ends the run with a result of its own, which idn_DlogNormas tells apart from acceptance (1)
    // and answers by rebuilding the dialog in the new language.
    dlg_TerminaDlog(IDN_FIN_IDIOMA);
    (void)q;
    return 0;
}

static void mueve(qitem it, int16_t x, int16_t y) { dlg_ColocaItem(it, x, y); }

// Offered pop-ups close up in the slots of the three; one alone takes
// item 4's place; the unit group and the buttons follow three character
// heights below the last pop-up.
static void coloca(qdlog q, const BOOL ofrecida[3])
{
    const int16_t popups[3] = {IT_HORM, IT_CONF, IT_LAM}, etiquetas[3] = {IT_ETQ_HORM, IT_ETQ_CONF, IT_ETQ_LAM};
    // The rectangles are copied before anything moves; later steps would otherwise read slots that
    // an earlier move had already changed.
    rect16_t huecos_p[3], huecos_e[3];
    for (int i = 0; i < 3; i++) {
        huecos_p[i] = dlg_GetItem(q, popups[i])->ritem;
        huecos_e[i] = dlg_GetItem(q, etiquetas[i])->ritem;
    }
    int n = 0, unica = -1;
    for (int i = 0; i < 3; i++)
        if (ofrecida[i]) {
            n++;
            unica = i;
        }
    qitem ultimo = dlg_GetItem(q, IT_IDIOMA);
    // With one code the heading and the label both go, and the pop-up takes the heading's corner.
    // unica holds the last offered index, which is the right one because there is just one.
    if (n == 1) {
        qitem p = dlg_GetItem(q, popups[unica]);
        qitem cab = dlg_GetItem(q, IT_NORMAS);
        mueve(p, cab->ritem.left, cab->ritem.top);
        dlg_OcultaItem(q, dlg_GetItem(q, etiquetas[unica]));
        dlg_OcultaItem(q, cab);
        ultimo = p;
    } else {
        // hueco counts the slots filled so far and i the candidates. With the first and third
        // codes offered, the third pop-up and its label go to slot 1, the place of the second.
        int hueco = 0;
        for (int i = 0; i < 3; i++) {
            if (!ofrecida[i]) continue;
            mueve(dlg_GetItem(q, popups[i]), huecos_p[hueco].left, huecos_p[hueco].top);
            mueve(dlg_GetItem(q, etiquetas[i]), huecos_e[hueco].left, huecos_e[hueco].top);
            ultimo = dlg_GetItem(q, popups[i]);
            hueco++;
        }
        if (n == 0) dlg_OcultaItem(q, dlg_GetItem(q, IT_NORMAS));
    }
    int16_t alto = dlg_GetItem(q, IT_IDIOMA)->ritem.bottom - dlg_GetItem(q, IT_IDIOMA)->ritem.top;
    // One shift for the whole lower block, taken after the pop-ups have moved. If the last pop-up
    // ends at 100, a line is 16 high and the group title starts at 200, dy is 100 + 48 - 200 =
    // -52. With no codes offered, the language pop-up counts as the last.
    int16_t dy = static_cast<int16_t>(ultimo->ritem.bottom + 3 * alto - dlg_GetItem(q, IT_GRUPO)->ritem.top);
    const int16_t abajo[] = {IT_GRUPO, IT_SISTEMA1, IT_SISTEMA2, 0, 1};
    // All five items move by the same dy, so their distances to each other stay as in the
    // resource. Items 0 and 1 are the buttons.
    for (int16_t id : abajo) {
        qitem it = dlg_GetItem(q, id);
        mueve(it, it->ritem.left, static_cast<int16_t>(it->ritem.top + dy));
    }
}

int16_t idn_DlogNormas(internacional_t *v)
{
    ASERTO_PUNTERO(v);
    if (v == NULL) return 0;
    // Choices gather in this copy and survive each rebuild; the caller's record is written only on
    // acceptance, so a cancel leaves it as it was.
    internacional_t elegido = *v;
    // The language in force on entry, put back before returning. The lasting switch belongs to
    // idn_DlogInternacional, which does it once the record is written.
    int16_t antes = res_GetIdiomaDefecto();
    while (true) {
        // The dialog and its texts in the language being chosen.
        int16_t idioma = static_cast<int16_t>(elegido.idioma);
        if (idioma != res_GetIdiomaDefecto()) res_CambiaIdioma(-1, idioma);
        qdlog q = res_LeeDialogo(ENTORNO_RECURSOS, IDN_DIALOGO, idioma);
        ASERTO(q != NULL);
        if (q == NULL) break;
        const BOOL ofrecida[3] = {hay_normaHorm, hay_normaAceroConf, hay_normaAceroLam};
        llena(q, IT_IDIOMA, 805, NUM_IDIOMAS, elegido.idioma);
        llena(q, IT_HORM, 806, NUMMAXNORMAS_HORM, elegido.norma);
        llena(q, IT_CONF, 807, NUMMAXNORMAS_ACEROCONF, elegido.normaAceroConf);
        llena(q, IT_LAM, 808, NUMMAXNORMAS_ACEROLAM, elegido.normaAceroLam);
        const int16_t popups[3] = {IT_HORM, IT_CONF, IT_LAM}, etiquetas[3] = {IT_ETQ_HORM, IT_ETQ_CONF, IT_ETQ_LAM};
        for (int i = 0; i < 3; i++)
            if (!ofrecida[i]) {
                // Codes not offered are hidden here, label included; coloca then moves just the
                // offered ones.
                dlg_OcultaItem(q, dlg_GetItem(q, popups[i]));
                dlg_OcultaItem(q, dlg_GetItem(q, etiquetas[i]));
            }
        coloca(q, ofrecida);
        ASERTO(elegido.sistema_unidades == 1 || elegido.sistema_unidades == 2);
        dlg_MarcaRadioId(q, elegido.sistema_unidades == 1 ? IT_SISTEMA1 : IT_SISTEMA2);
        dlg_SetFuncItem(dlg_GetItem(q, IT_IDIOMA), al_cambiar_idioma);
        if (s_funcPrueba != NULL) dlg_SetFuncDlog(q, s_funcPrueba);
        int16_t r = dlg_EjecutaDlog(q);
        if (r == 1 || r == IDN_FIN_IDIOMA) {
            // Read back for a language change as well as for acceptance, so the rebuilt dialog
            // opens with what was already chosen. Rows count from 0, hence the + 1.
            elegido.idioma = pop_GetSeleccion(q, IT_IDIOMA) + 1;
            // A hidden pop-up is not read, so the record keeps its earlier value for a code that
            // was not offered.
            if (hay_normaHorm) elegido.norma = pop_GetSeleccion(q, IT_HORM) + 1;
            if (hay_normaAceroConf) elegido.normaAceroConf = pop_GetSeleccion(q, IT_CONF) + 1;
            if (hay_normaAceroLam) elegido.normaAceroLam = pop_GetSeleccion(q, IT_LAM) + 1;
            elegido.sistema_unidades = dlg_ItemMarcado(dlg_GetItem(q, IT_SISTEMA1)) ? 1 : 2;
        }
        dlg_LiberaDlog(q);
        // The old dialog is already freed here; the next pass loads it again in elegido.idioma.
        if (r == IDN_FIN_IDIOMA) continue;
        if (antes >= 1 && res_GetIdiomaDefecto() != antes) res_CambiaIdioma(-1, antes);
        if (r == 1) *v = elegido;
        return r == 1 ? 1 : 0;
    }
    // Reached when the dialog resource could not be read, possibly after the language had been
    // switched for it.
    if (antes >= 1 && res_GetIdiomaDefecto() != antes) res_CambiaIdioma(-1, antes);
    return 0;
}

/* ---------------------------------------------------------------- the settings */

int16_t idn_DlogInternacional(internacional_t *internac, idn_func_idioma_t alCambiarIdioma)
{
    ASERTO_PUNTERO(internac);
    if (internac == NULL) return 0;
    int16_t cambiado = 0;
    while (true) {
        ASERTO(s_normas_inicializadas);
        ASERTO(hay_normaHorm == FALSO || hay_normaHorm == CIERTO);
        ASERTO(hay_normaAceroConf == FALSO || hay_normaAceroConf == CIERTO);
        ASERTO(hay_normaAceroLam == FALSO || hay_normaAceroLam == CIERTO);
        // Kept to see whether this round changed the language; compared with the value of the
        // round before, not with the one on entry.
        int32_t idioma = internac->idioma;
        // The result is not needed: after a cancel the record is unchanged, and it is still
        // checked, written and shown to the application.
        idn_DlogNormas(internac);
        ASERTO(internac->norma >= 1 && internac->norma <= NUMMAXNORMAS_HORM);
        ASERTO(internac->normaAceroConf >= 1 && internac->normaAceroConf <= NUMMAXNORMAS_ACEROCONF);
        ASERTO(internac->normaAceroLam >= 1 && internac->normaAceroLam <= NUMMAXNORMAS_ACEROLAM);
        ASERTO(internac->idioma >= 1 && internac->idioma <= NUM_IDIOMAS);
        ASERTO(internac->sistema_unidades == 1 || internac->sistema_unidades == 2);
        conf_graba_internacional(internac);   // also after a cancel
        if (internac->idioma != idioma) {
            // The sets switch first, so that the reload of the units and the caller's function run
            // with the new language in force.
            res_CambiaIdioma(-1, static_cast<int16_t>(internac->idioma));
            ent_recarga_unidades();
            // Stays 1 through later rounds. If a change from 1 to 2 is refused by the check and
            // the next round is cancelled, the result is still 1.
            cambiado = 1;
            if (alCambiarIdioma != NULL) alCambiarIdioma();
        }
        ASERTO(ce_OnCambioInternacional != NULL);
        // A nonzero answer ends the loop and 0 brings the dialog back. With no check registered
        // the settings count as taken, which keeps the loop from running without end.
        if (ce_OnCambioInternacional == NULL || ce_OnCambioInternacional(internac) != 0) return cambiado;
    }
}
