// dgflecha.cpp - the deflection coefficients dialog (dgflecha.h).
#define MODULO_FUENTE "dgflecha (UNIDIR)"

#include "dgflecha.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "bucledlg.h"
#include "defectos.h"
#include "dlginfo.h"
#include "helpflec.h"
#include "recurgen.h"
#include "textuni.h"
#include "veassert.h"
#include "velkmsg.h"
#include "zonas.h"

// Edits the fifteen inputs of two weighted sums and stores inputs and results in the defaults
// lines. dgflecha_dialogo loads the lines into s_valor and runs the dialog again until it is
// cancelled or an OK passes valida. During a run dgflecha_func_item takes an edit into s_valor,
// reparte rebalances the first three shares, and the texts are rewritten from s_valor. Help and OK
// both end a run with 1, so s_ayuda tells them apart. The defaults are written after acceptance,
// not during editing.
#define TOLERANCIA 0.00005

// Upper limits by value index, in the same order as s_valor; lee_valor uses 0 as the lower limit
// of them all.
static const double s_maximo[DGFLECHA_NUM_VALORES] = {100, 100, 100, 1, 1, 1, 3.5, 3.5, 3.5, 100, 100, 1, 1, 3.5, 3.5};
static double s_valor[DGFLECHA_NUM_VALORES];   // the values being edited
static BOOL s_ayuda = FALSO;                     // the help button ended the dialog

static BOOL es_porcentaje(int k) { return k <= 2 || k == 9 || k == 10; }
static qitem item_de(qdlog dlg, int k) { return dlg_GetItem(dlg, (int16_t)(DGFLECHA_PRIMER_ITEM + k)); }
static const char *texto(int n)
{
    const char *t = msg_texto(TU_CATALOGO_UNIDIR, n);
    return t != NULL ? t : "";
}

// Shares 50, 30, 20 with factor sums 3, 1.5 and 1 give 1.5 + 0.45 + 0.2 = 2.15. Either output may
// be NULL and is then skipped.
void dgflecha_coeficientes(const double v[DGFLECHA_NUM_VALORES], double *coef1, double *coef2)
{
    double c1 = 0, c2 = 0;
    for (int i = 0; i < 3; i++) c1 += v[i] / 100.0 * (v[3 + i] + v[6 + i]);
    for (int i = 0; i < 2; i++) c2 += v[9 + i] / 100.0 * (v[11 + i] + v[13 + i]);
    if (coef1 != NULL) *coef1 = c1;
    if (coef2 != NULL) *coef2 = c2;
}

// Looks at the first formula alone; the two shares of the second are never required to add up to
// 100.
static BOOL suman_cien(void) { return fabs(s_valor[0] + s_valor[1] + s_valor[2] - 100.0) <= TOLERANCIA; }

static void muestra_valor(qdlog dlg, int k)
{
    char t[64];
    snprintf(t, sizeof t, es_porcentaje(k) ? "%.0f" : "%.2f", s_valor[k]);
    dlg_SetTextoItem(dlg, item_de(dlg, k), t);
}

static void muestra_formulas(qdlog dlg)
{
    // Both texts start empty, so when the shares are off the second formula is blanked too, not
    // just the first.
    char t1[256] = "", t2[256] = "";
    if (suman_cien()) {
        const double *v = s_valor;
        double c1, c2;
        dgflecha_coeficientes(v, &c1, &c2);
        snprintf(t1, sizeof t1, "%.0f%%*(%.2f+%.2f)+%.0f%%*(%.2f+%.2f)+%.0f%%*(%.2f+%.2f)=%.2f", v[0], v[3], v[6],
                 v[1], v[4], v[7], v[2], v[5], v[8], c1);
        snprintf(t2, sizeof t2, "%.0f%%*(%.2f+%.2f)+%.0f%%*(%.2f+%.2f)=%.2f", v[9], v[11], v[13], v[10], v[12], v[14],
                 c2);
    }
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, DGFLECHA_FORMULA_1), t1);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, DGFLECHA_FORMULA_2), t2);
}

// The item's value within 0 and its limit; FLT_MAX when it does not read
// as exactly one number.
static double lee_valor(qitem it, int k)
{
    const char *t = dlg_GetTextoItem(it);
    double v;
    char resto;
    // The extra %c catches trailing text: "12 " converts one field and passes, "12x" converts two
    // and an empty text none, so both of those give FLT_MAX.
    if (t == NULL || sscanf(t, "%lf %c", &v, &resto) != 1) return FLT_MAX;
    if (v < 0) v = 0;
    if (v > s_maximo[k]) v = s_maximo[k];
    return v;
}

// The shares of the first formula kept at 100 after share k was edited.
static void reparte(qdlog dlg, int k)
{
    if (k == 0 || k == 1) {
        // The third share absorbs the change. From 50, 30, 20, setting the first to 80 would leave
        // -10 for the third, so the first is cut to 100 - 30 = 70 and the third becomes 0.
        const int otro = 1 - k;
        s_valor[2] = 100.0 - s_valor[0] - s_valor[1];
        if (s_valor[2] < -TOLERANCIA) {
            s_valor[k] = 100.0 - s_valor[otro];
            s_valor[2] = 0;
        }
        qitem it = item_de(dlg, 2);
        dlg_OcultaItem(dlg, it);
        muestra_valor(dlg, 2);
        dlg_MuestraItem(dlg, it);
    } else if (k == 2) {
        // Here the first share absorbs it: from 50, 30, 20, a third share of 90 would leave -20,
        // so the third is cut to 70 and the first becomes 0.
        s_valor[0] = 100.0 - s_valor[2] - s_valor[1];
        if (s_valor[0] < -TOLERANCIA) {
            s_valor[2] = 100.0 - s_valor[1];
            s_valor[0] = 0;
        }
        muestra_valor(dlg, 0);
    }
}

static void pulsa_ayuda(qdlog)
{
    // Must be set as well as ending the dialog, since the result 1 alone would be taken as OK.
    s_ayuda = CIERTO;
    dlg_TerminaDlog(1);
}

static int16_t clic_ayuda(qdlog dlg, qitem, qevt)
{
    pulsa_ayuda(dlg);
    return 1;
}

int16_t dgflecha_func_item(qdlog dlg, qitem it, qevt)
{
    if (it == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    if (id == DGFLECHA_AYUDA) {
        pulsa_ayuda(dlg);
        return 1;
    }
    const int k = id - DGFLECHA_PRIMER_ITEM;
    if (k < 0 || k >= DGFLECHA_NUM_VALORES) return 1;
    const double v = lee_valor(it, k);
    if (v != FLT_MAX) {
        s_valor[k] = v;
        reparte(dlg, k);
    }
    // Rewritten even when nothing was stored: this brings back the old value after unreadable
    // text, and shows a value that was clamped or cut by reparte.
    muestra_valor(dlg, k);
    muestra_formulas(dlg);
    // A readable edit of a first-formula share leaves the total at 100, so this appears when the
    // loaded shares were already off and something else was edited.
    if (!suman_cien()) di_DlogInfo("%s", texto(845));
    return 1;
}

static void llena(qdlog dlg)
{
    const int notas[2][2] = {{2, 1182}, {3, 1183}};
    for (const auto &n : notas) {
        qitem it = dlg_GetItem(dlg, (int16_t)n[0]);
        dlg_SetTextoItem(dlg, it, texto(n[1]));
        dlg_HabilitaItem(it, FALSO);
    }
    for (int k = 0; k < DGFLECHA_NUM_VALORES; k++) muestra_valor(dlg, k);
    qitem ayuda = dlg_GetItem(dlg, DGFLECHA_AYUDA);
    const char *f[3] = {"\\USR\\VELK\\BRALDEN\\AYUDA.MMN", "\\USR\\VELK\\BRALDEN\\AYUDA.MMN",
                        "\\USR\\VELK\\BRALDEN\\AYUDA.MMN"};
    if (ayuda != NULL) {
        h_BotonImagenResolucion(dlg, ayuda, f, clic_ayuda, FALSO, -1, 1, 0);
        if (ayuda->func == NULL) dlg_SetFuncItem(ayuda, dgflecha_func_item);   // no picture: a plain button
    }
    // Cleared before each run; left set, the next OK would open the help again instead of being
    // checked.
    s_ayuda = FALSO;
    muestra_formulas(dlg);
}

// OK: every item read and stored; FALSO after its message when one does not
// read or the shares do not add up to 100.
static BOOL valida(qdlog dlg)
{
    // Reads the texts again without calling reparte, which is why the total is checked afterwards.
    // Values before the first unreadable one are already stored in s_valor.
    for (int k = 0; k < DGFLECHA_NUM_VALORES; k++) {
        const double v = lee_valor(item_de(dlg, k), k);
        if (v == FLT_MAX) {
            di_DlogError("%s", 0, texto(846));
            return FALSO;
        }
        s_valor[k] = v;
    }
    if (!suman_cien()) {
        di_DlogError("%s", 0, texto(845));
        return FALSO;
    }
    return CIERTO;
}

int16_t dgflecha_dialogo(void)
{
    qdlog dlg = res_LeeDialogo("/usr/VELK/BRALDEN/UNIDIR", DGFLECHA_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dialogo != NULL");
    if (dlg == NULL) return 0;
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, dgflecha_func_item);
    double guardados[DGFLECHA_NUM_VALORES];
    for (int k = 0; k < DGFLECHA_NUM_VALORES; k++) guardados[k] = s_valor[k] = def_real_linea(DGFLECHA_LINEA_VALORES + k);
    int16_t r;
    // After help or a failed check the loop goes back to llena, which refills the items from
    // s_valor, so the edits survive the new run.
    for (;;) {
        llena(dlg);
        r = dlg_EjecutaDlog(dlg) == 1 ? 1 : 0;
        if (r == 0) break;
        if (s_ayuda) {
            helpflec_ayuda_flechas();
            continue;
        }
        if (valida(dlg)) break;
    }
    dlg_LiberaDlog(dlg);
    if (r == 1) {
        for (int k = 0; k < DGFLECHA_NUM_VALORES; k++) def_asigna_real_linea(DGFLECHA_LINEA_VALORES + k, s_valor[k]);
        double c1, c2;
        dgflecha_coeficientes(s_valor, &c1, &c2);
        def_asigna_real_linea(DGFLECHA_LINEA_COEF_1, c1);
        def_asigna_real_linea(DGFLECHA_LINEA_COEF_2, c2);
        def_marca_cambiado();
    } else {
        // The defaults lines were not touched yet, so only the static array needs undoing.
        for (int k = 0; k < DGFLECHA_NUM_VALORES; k++) s_valor[k] = guardados[k];
    }
    return r;
}
