// dlgcapa.cpp - the layer dialog (see dlgcapa.h).
#define MODULO_FUENTE "dlgcapa (ENTORNO)"
#include "dlgcapa.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bucledlg.h"
#include "dlginfo.h"
#include "herram.h"
#include "listaitm.h"
#include "recurgen.h"
#include "veassert.h"

namespace {

// Besides the letters, digits, '$', '-' and '_' of a layer name, the blank
// and the Spanish letters of the OEM code page (\xA0\x82\xA1\xA2\xA3 a e i o u
// acute, \xB5\x90\xD6\xE0\xE9 their capitals, \xA4\xA5 n tilde, \x81\x9A u
// diaeresis): the installation's own layer names are written with them, and
// the DXF writer turns what a DXF layer name cannot hold into '_'.
const char *const CARACTERES_CAPA = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789$-_ "
                                    "\xA0\x82\xA1\xA2\xA3\xB5\x90\xD6\xE0\xE9\xA4\xA5\x81\x9A";

// Edits the layer names and colours of a plan's components, shown by group, on a working copy of
// the caller's layers. The group list chooses which components the second list shows; dato reads
// cells from the copy, and cambio passes edits to dlgcapa_cambia_celda, which keeps colours equal
// among components sharing a layer name. On acceptance fin checks the names, and only then is the
// copy put in place of the caller's layers. The state hangs from s, null when no dialog runs.
struct estado_t {
    qdlog dlg = nullptr;
    capas_t capas = {};
    int16_t tipo = 0;
    // Index of the group whose components are listed; grupo_actual checks it against the number of
    // groups.
    int32_t grupo = 0;
    BOOL construido = FALSO;   // the dialog runs (not being built)
    char texto[LI_MAX_TEXTO + 1] = {};
    // Colour cells are handed to the list as a pointer to int16_t, so the value needs storage that
    // outlives dato.
    int16_t color = 0;
};

estado_t *s = nullptr;

qitem item(int16_t id) { return dlg_GetItem(s->dlg, id); }

// Null when the index is out of range; callers then treat the component list as empty.
grupoCapas_t *grupo_actual()
{
    return s->grupo >= 0 && s->grupo < s->capas.numGrupos ? &s->capas.grupos[s->grupo] : nullptr;
}

void *dato(int16_t id, int16_t lin, int16_t col)
{
    s->texto[0] = '\0';
    if (id == DLGCAPA_GRUPOS) {
        if (col != 0) ERROR_INTERNO();
        if (lin >= 0 && lin < s->capas.numGrupos && s->capas.grupos[lin].nomGrupo != nullptr)
            snprintf(s->texto, sizeof s->texto, "%s", s->capas.grupos[lin].nomGrupo);
        return s->texto;
    }
    const grupoCapas_t *g = grupo_actual();
    // Even a line out of range must return a pointer of the column's own type: column 2 is read as
    // an int16_t, the others as text.
    if (g == nullptr || lin < 0 || lin >= g->numComponentes) return col == 2 ? (void *)&s->color : (void *)s->texto;
    const componenteCapa_t &c = g->componentes[lin];
    switch (col) {
    case 0: snprintf(s->texto, sizeof s->texto, "%s", c.nomComponente != nullptr ? c.nomComponente : ""); return s->texto;
    case 1: snprintf(s->texto, sizeof s->texto, "%s", c.nomCapa != nullptr ? c.nomCapa : ""); return s->texto;
    case 2: s->color = c.color; return &s->color;
    default: ERROR_INTERNO(); return s->texto;
    }
}

void cambio(int16_t, int16_t lin, int16_t col, void *d)
{
    // The list delivers a colour as an int16_t. It is turned into text so that list edits and
    // direct calls pass through the same range check in dlgcapa_cambia_celda.
    if (col == 2) {
        char t[16];
        snprintf(t, sizeof t, "%d", *static_cast<int16_t *>(d));
        dlgcapa_cambia_celda(lin, col, t);
    } else {
        dlgcapa_cambia_celda(lin, col, static_cast<const char *>(d));
    }
}

void lejos_de_la_columna_de_nombres()
{
    qitem l = item(DLGCAPA_COMPONENTES);
    qlista q = l != nullptr ? li_Lista(l) : nullptr;
    // Only column 0 is left, for column 1 of the same line; a current cell on the colour stays
    // where it is.
    if (q != nullptr && q->nlineas > 0 && q->edcol == 0) li_SetCeldaActual(l, q->edlin < 0 ? 0 : q->edlin, 1);
}

// Called when the group changes, since each group has its own number of components. While the
// dialog is being built only the lines are defined, without redrawing.
void define_componentes()
{
    const grupoCapas_t *g = grupo_actual();
    qitem l = item(DLGCAPA_COMPONENTES);
    li_DefineLineas(l, g != nullptr ? (int16_t)g->numComponentes : 0, dato, cambio);
    if (s->construido) {
        li_RedibujaCeldas(l, 0, 0, 0, 0);
        lejos_de_la_columna_de_nombres();
    }
}

void redibuja_color(int32_t lin)
{
    if (s->construido) li_RedibujaCelda(item(DLGCAPA_COMPONENTES), (int16_t)lin, 2);
}

void restaura_defecto()
{
    if (di_DlogSiNoEntorno("#1726#") != 1) return;
    // The working copy is released before the defaults are loaded into the same record. The
    // caller's layers are untouched, so a later cancel still undoes the reset.
    capa_libera_capas(&s->capas);
    capa_capas_por_defecto(s->tipo, &s->capas);
    // The defaults may have fewer groups: with group 4 current and 3 groups loaded, the first one
    // is shown.
    if (s->grupo >= s->capas.numGrupos) s->grupo = 0;
    qitem l = item(DLGCAPA_COMPONENTES);
    // Both lists get their line counts again, as either may differ in the defaults.
    li_DefineLineas(item(DLGCAPA_GRUPOS), (int16_t)s->capas.numGrupos, dato, nullptr);
    li_DefineLineas(l, grupo_actual() != nullptr ? (int16_t)grupo_actual()->numComponentes : 0, dato, cambio);
    li_RedibujaCeldas(l, 0, 0, 0, 0);
}

// Trailing blanks removed in place.
void recorta(char *t)
{
    if (t == nullptr) return;
    size_t n = strlen(t);
    while (n > 0 && t[n - 1] == ' ') t[--n] = '\0';
}

// Closing check over all groups, not just the one shown. The first bad name is reported with its
// component, and 0 refuses the acceptance.
int16_t fin(qdlog, int16_t r)
{
    if (r != 1) return 1;   // a cancel always passes
    for (uint16_t g = 0; g < s->capas.numGrupos; g++) {
        grupoCapas_t &gr = s->capas.grupos[g];
        for (uint16_t k = 0; k < gr.numComponentes; k++) {
            componenteCapa_t &c = gr.componentes[k];
            // Trimmed before the empty test, so a name made only of blanks is refused as empty.
            recorta(c.nomCapa);
            const char *nombre = c.nomComponente != nullptr ? c.nomComponente : "";
            if (c.nomCapa == nullptr || c.nomCapa[0] == '\0') {
                di_DlogErrorEntorno("#836#", 0, nombre);
                return 0;
            }
            for (const char *p = c.nomCapa; *p != '\0'; p++)
                if (strchr(CARACTERES_CAPA, *p) == nullptr) {
                    // The message takes strings, so the offending character is wrapped in one of
                    // length 1.
                    const char malo[2] = {*p, '\0'};
                    di_DlogErrorEntorno("#837#", 0, nombre, malo);
                    return 0;
                }
        }
    }
    return 1;
}

void dibujo(qdlog)
{
    if (s != nullptr && s->dlg != nullptr) lejos_de_la_columna_de_nombres();
}

}   // namespace

void dlgcapa_cambia_celda(int16_t lin, int16_t col, const char *texto)
{
    grupoCapas_t *g = s != nullptr ? grupo_actual() : nullptr;
    if (g == nullptr || texto == nullptr || lin < 0 || lin >= g->numComponentes) return;
    componenteCapa_t &c = g->componentes[lin];
    if (col == 1) {
        capa_cambia_nombre_capa(&c, texto);
        // The test comes before the decrement, so the unsigned counter ends at 0 without wrapping.
        // If components 1 and 3 already have the typed name with colours 2 and 5, component 4
        // renamed to it takes 5.
        for (uint16_t k = g->numComponentes; k-- > 0;) {   // the last one of that name gives its colour
            if (k == (uint16_t)lin) continue;
            const char *n = g->componentes[k].nomCapa;
            if (n != nullptr && strcmp(n, texto) == 0) {
                c.color = g->componentes[k].color;
                redibuja_color(lin);
                break;
            }
        }
    } else if (col == 2) {
        char *e = nullptr;
        const long v = strtol(texto, &e, 10);
        // The whole text must be a number from 1 to CAPA_MAX_COLOR: an empty text, "7a" and "0"
        // are all refused and leave the colour as it was.
        if (e == texto || *e != '\0' || v < 1 || v > CAPA_MAX_COLOR) {
            redibuja_color(lin);   // the stored colour shown again
            return;
        }
        c.color = (int16_t)v;
        redibuja_color(lin);
        // Components of this group with the same layer name take the new colour too, so one layer
        // does not show two colours here. Other groups are not touched.
        for (uint16_t k = 0; k < g->numComponentes; k++) {
            componenteCapa_t &o = g->componentes[k];
            if (k == (uint16_t)lin || o.nomCapa == nullptr || c.nomCapa == nullptr || strcmp(o.nomCapa, c.nomCapa) != 0)
                continue;
            o.color = (int16_t)v;
            redibuja_color(k);
        }
    } else {
        ERROR_INTERNO();
    }
}

const capas_t *dlgcapa_capas_trabajo(void) { return s != nullptr ? &s->capas : nullptr; }
int32_t dlgcapa_grupo_actual(void) { return s != nullptr ? s->grupo : -1; }

static int16_t func_item(qdlog, qitem it, qevt)
{
    if (s == nullptr || it == nullptr) return 1;
    switch (it->id) {
    case DLGCAPA_GRUPOS: {
        const int16_t lin = h_LineaEdListaItem(it);
        // Choosing the group already shown does nothing, so its list keeps its current cell.
        if (lin >= 0 && lin < s->capas.numGrupos && lin != s->grupo) {
            s->grupo = lin;
            define_componentes();
        }
        return 1;
    }
    case DLGCAPA_COMPONENTES: lejos_de_la_columna_de_nombres(); return 1;
    case DLGCAPA_DEFECTO: restaura_defecto(); return 0;
    default: return 1;
    }
}

// Gives 0 both for a cancel and when the dialog cannot run: null or empty layers, another one
// open, or the resource not loaded.
int16_t dlgcapa_dialogo_capas(int16_t tipo, capas_t *capas)
{
    ASERTO_PUNTERO(capas);
    if (capas == nullptr) return 0;
    ASERTO_TEXTO(capas->numGrupos > 0, "capas->numGrupos > 0");
    if (capas->numGrupos == 0) return 0;
    if (s != nullptr) return 0;   // one layer dialog at a time: the running one stays
    s = new estado_t;
    capa_copia_capas(&s->capas, capas);
    s->tipo = tipo;
    s->grupo = 0;
    s->dlg = res_LeeDialogo(ENTORNO_RECURSOS, DLGCAPA_DIALOGO, -2);
    ASERTO_TEXTO(s->dlg != nullptr, "dialogo != NULL");
    int16_t r = 0;
    if (s->dlg != nullptr) {
        for (qitem it = s->dlg->primerItem; it != nullptr; it = it->siguiente) dlg_SetFuncItem(it, func_item);
        li_DefineLineas(item(DLGCAPA_GRUPOS), (int16_t)s->capas.numGrupos, dato, nullptr);
        define_componentes();
        dlg_SetTextoItem(s->dlg, item(DLGCAPA_DESCRIPCION), s->capas.descripcion != nullptr ? s->capas.descripcion : "");
        dlg_SetFuncDib(s->dlg, dibujo);
        // Set after the lists are defined; from here on a group change also redraws the
        // components.
        s->construido = CIERTO;
        r = dlg_EjecutaDlogFunc(s->dlg, fin) == 1 ? 1 : 0;
        if (r == 1) {
            // The caller's old layers are released before the copy is made into the same record;
            // doing this only after acceptance leaves them intact on a cancel.
            capa_libera_capas(capas);
            capa_copia_capas(capas, &s->capas);
        }
        dlg_LiberaDlog(s->dlg);
    }
    // The working copy is released on every path, also when the dialog could not be loaded.
    capa_libera_capas(&s->capas);
    delete s;
    s = nullptr;
    return r;
}
