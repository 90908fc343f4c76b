// mcbeditor.cpp - the combination group editor (see mcbeditor.h).
#define MODULO_FUENTE "mcbeditor (COMBS)"
#include "mcbeditor.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bucledlg.h"
#include "cursores.h"
#include "dlginfo.h"
#include "herram.h"
#include "listaitm.h"
#include "mcaedit.h"
#include "mcblista.h"
#include "popupitm.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkdir_lista.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// Runs the modal editor of combination group files, moving between three levels: the list of sets,
// the groups of one set, and the combinations of one group with their coefficients. mcb_Editor
// fills an mcb_editor_t on its stack and publishes it through s_mc, because the list and item
// callbacks receive no context of their own. muestra_nivel loads the data of a level and defines
// its lists, visibilidad then shows the matching items, and refresca repeats this after a change.
// Edits go straight to the files through the mca_ functions, so giving up is handled at the end,
// by putting the .TMP copies back over the .CMB files.
enum {
    IT_ANYADE = 2, IT_BORRA = 3, IT_COPIA = 4, IT_BAJA = 5, IT_SUBE = 6, IT_SETS = 7, IT_GRUPOS = 8, IT_COMBS = 9,
    IT_COEFS = 10, IT_USOS = 11, IT_USO0 = 12, IT_USO_ULT = 20, IT_ETQ_NORMA = 21, IT_ETQ_HORM = 22,
    IT_POP_HORM = 23, IT_ETQ_ACLAM = 24, IT_POP_ACLAM = 25, IT_ETQ_ACCON = 26, IT_POP_ACCON = 27,
    IT_IMPRIME = 28, IT_FICHERO = 29, IT_NOMBRE_FICHERO = 30, IT_CUENTAS = 31, IT_NOMBRE_GRUPO = 32, IT_TIPO0 = 33
};

// Points at a local of mcb_Editor, so it is valid only during a run. Being non-NULL also marks the
// editor as running: a second call is turned away, and func_item and func_dlog do nothing once it
// is NULL.
static mcb_editor_t *s_mc = NULL;
// s_corriendo lets define redraw lists once the dialog has begun to draw; s_preparado keeps the
// setup in prepara to one pass per run. mcb_Editor resets both before each run.
static BOOL s_corriendo = FALSO, s_preparado = FALSO;
// One edited count of the set list, parked by cambia_sets until func_dlog calls aplica_pendiente.
// There is a single slot, so a later edit replaces one not yet applied.
static struct {
    BOOL hay;
    int32_t fila, tipo, valor;
} s_pendiente;
static signed char s_claveDlg[MCA_TAMTIPOSHP];   // the key being entered
static BOOL *s_seleccion = NULL;                  // the group selection dialog's flags

static qitem item(int16_t id) { return dlg_GetItem(s_mc->dlg, id); }
// Current line of a list item, or -1 when the item has no list. Callers still check the line
// against their own data, since a list can be empty or hidden.
static int16_t linea(int16_t id)
{
    qlista l = li_Lista(item(id));
    return l != NULL ? l->edlin : (int16_t)-1;
}

/* ---------------------------------------------------------------- the list of sets */

static int32_t busca(const signed char clave[MCA_TAMTIPOSHP])
{
    // Rows are compared byte by byte, the same order in which inserta sorts them. A row number is
    // good only until the next inserta or quita; code that holds one across such a call must
    // search for the key again.
    for (int32_t i = 0; i < s_mc->nNumHipots; i++)
        if (memcmp(s_mc->claves[i], clave, MCA_TAMTIPOSHP) == 0) return i;
    return -1;
}

// Sets every use bit of set i under every code index. This is the state of a set with no groups,
// where no use is served, and the starting value that calcula_marcas narrows down.
static void marcas_llenas(int32_t i)
{
    for (int k = 0; k < NUMMAXNORMAS_HORM; k++) s_mc->marcasH[i][k] = 0xFFFF;
    for (int k = 0; k < NUMMAXNORMAS_ACEROLAM; k++) s_mc->marcasAcLam[i][k] = 0xFFFF;
    for (int k = 0; k < NUMMAXNORMAS_ACEROCONF; k++) s_mc->marcasAcCon[i][k] = 0xFFFF;
}

// Inserts a key in order, its marks all set; its row.
static int32_t inserta(const signed char clave[MCA_TAMTIPOSHP])
{
    mcb_editor_t *mc = s_mc;
    // The key array and the three mark arrays are parallel and share one capacity, so they grow
    // together. Growing may move them, so clave must not point into mc->claves: callers pass a
    // copy of their own, such as s_claveDlg.
    if (mc->nNumHipots == mc->capacidad) {
        mc->capacidad += 10;
        mc->claves = (signed char(*)[MCA_TAMTIPOSHP])mem_realloc(mc->claves, sizeof *mc->claves * (size_t)mc->capacidad);
        mc->marcasH = (uint16_t(*)[NUMMAXNORMAS_HORM])mem_realloc(mc->marcasH, sizeof *mc->marcasH * (size_t)mc->capacidad);
        mc->marcasAcLam = (uint16_t(*)[NUMMAXNORMAS_ACEROLAM])mem_realloc(mc->marcasAcLam, sizeof *mc->marcasAcLam * (size_t)mc->capacidad);
        mc->marcasAcCon = (uint16_t(*)[NUMMAXNORMAS_ACEROCONF])mem_realloc(mc->marcasAcCon, sizeof *mc->marcasAcCon * (size_t)mc->capacidad);
    }
    int32_t i = 0;
    while (i < mc->nNumHipots && memcmp(mc->claves[i], clave, MCA_TAMTIPOSHP) < 0) i++;
    // Rows from i to the end move one place down in all four arrays; leaving one out would attach
    // marks to the wrong set. With 5 rows and i = 2, three rows move; with i = 5 none does.
    const size_t despues = (size_t)(mc->nNumHipots - i);
    memmove(mc->claves[i + 1], mc->claves[i], sizeof *mc->claves * despues);
    memmove(mc->marcasH[i + 1], mc->marcasH[i], sizeof *mc->marcasH * despues);
    memmove(mc->marcasAcLam[i + 1], mc->marcasAcLam[i], sizeof *mc->marcasAcLam * despues);
    memmove(mc->marcasAcCon[i + 1], mc->marcasAcCon[i], sizeof *mc->marcasAcCon * despues);
    memcpy(mc->claves[i], clave, MCA_TAMTIPOSHP);
    mc->nNumHipots++;
    marcas_llenas(i);
    return i;
}

// Removes row i from the four parallel arrays; the file on disk is not touched. Rows after i move
// up by one, so row numbers held by the caller go stale.
static void quita(int32_t i)
{
    mcb_editor_t *mc = s_mc;
    ASERTO(i >= 0 && i < mc->nNumHipots);
    const size_t despues = (size_t)(mc->nNumHipots - i - 1);
    memmove(mc->claves[i], mc->claves[i + 1], sizeof *mc->claves * despues);
    memmove(mc->marcasH[i], mc->marcasH[i + 1], sizeof *mc->marcasH * despues);
    memmove(mc->marcasAcLam[i], mc->marcasAcLam[i + 1], sizeof *mc->marcasAcLam * despues);
    memmove(mc->marcasAcCon[i], mc->marcasAcCon[i + 1], sizeof *mc->marcasAcCon * despues);
    // Taking out the last row frees the arrays and returns the capacity to 0, so a later inserta
    // allocates again. mcb_Editor relies on this to release everything by emptying the list.
    if (--mc->nNumHipots == 0) {
        mem_free(mc->claves);
        mem_free(mc->marcasH);
        mem_free(mc->marcasAcLam);
        mem_free(mc->marcasAcCon);
        mc->claves = NULL;
        mc->marcasH = NULL;
        mc->marcasAcLam = NULL;
        mc->marcasAcCon = NULL;
        mc->capacidad = 0;
    }
}

// The marks of set i from the group headers of f: the listed uses of each
// kind that no group serves under each code index.
static void calcula_marcas(int32_t i, const fichGrups *f)
{
    // The listed uses are split by the kind of code that governs them: 7 goes to kL, 8 to kC and
    // the others to kH. With uses 1, 2 and 7, kH is 0x0006, kL is 0x0080 and kC is 0.
    uint16_t kH = 0, kL = 0, kC = 0;
    for (int32_t k = 0; k < s_mc->nUsos; k++) {
        const int32_t u = s_mc->usos[k];
        if (u == 7) kL |= (uint16_t)(1u << u);
        else if (u == 8) kC |= (uint16_t)(1u << u);
        else kH |= (uint16_t)(1u << u);
    }
    marcas_llenas(i);
    // Each group clears the bits of the uses it serves, so what remains was served by none. With
    // kH = 0x0006, a group holding 0x0002 leaves 0x0004 and a later one holding 0x0004 leaves 0.
    // With f NULL or without groups the loop does not run and the marks stay at 0xFFFF, which
    // marcado reports as incomplete.
    for (int32_t g = 0; f != NULL && g < f->numGrupos; g++) {
        const uint16_t *u = f->grupos[g].usos;
        // The index is bounded both by the array of this module and by the number of codes the
        // file has. Codes beyond f->numNormas keep their full marks, as the file says nothing
        // about them.
        for (int k = 0; k < NUMMAXNORMAS_HORM && k < f->numNormas; k++)
            s_mc->marcasH[i][k] = (uint16_t)(s_mc->marcasH[i][k] & 0x01FF & kH & ~u[k]);
        for (int k = 0; k < NUMMAXNORMAS_ACEROLAM && k < f->numNormas; k++)
            s_mc->marcasAcLam[i][k] = (uint16_t)(s_mc->marcasAcLam[i][k] & 0x01FF & kL & ~u[k]);
        for (int k = 0; k < NUMMAXNORMAS_ACEROCONF && k < f->numNormas; k++)
            s_mc->marcasAcCon[i][k] = (uint16_t)(s_mc->marcasAcCon[i][k] & 0x01FF & kC & ~u[k]);
    }
}

// Builds the list from the .CMB names in the folder. Names that give no key are passed over, and
// so is a key already listed, since two names could yield the same one and busca expects a single
// row per key.
static void lista_conjuntos(void)
{
    vdir_lista_ficheros_t fich;
    memset(&fich, 0, sizeof fich);
    vdir_lista_ficheros(MCA_CARPETA, "CMB", "*", &fich, NULL);
    for (int32_t k = 0; k < fich.numero; k++) {
        signed char clave[MCA_TAMTIPOSHP];
        if (strlen(fich.lista[k]) >= MCA_TAMTIPOSHP && mca_ClaveDeNombre(fich.lista[k], clave) && busca(clave) < 0)
            inserta(clave);
    }
    vdir_libera_lista(&fich);
}

// Drops trailing blanks only, so that a padded group name compares equal to a plain one; leading
// and inner blanks are kept.
static std::string sin_blancos(const char *t)
{
    std::string s = t;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Opens each listed set and renames the groups that match, ignoring trailing blanks. mcb_Editor
// calls it only when the environment variable CMB_ACI_CHILE exists, whatever its value.
static void renombra_aci_chile(void)
{
    for (int32_t i = 0; i < s_mc->nNumHipots; i++) {
        fichGrups *f = mca_Crea();
        if (mca_LeeFichero(f, s_mc->claves[i]) != NULL)
            for (int32_t g = 0; g < f->numGrupos; g++)
                if (cad_cadenas_compara(sin_blancos(f->grupos[g].nombre).c_str(), "ACI 318-89") == 0)
                    mca_RenombraGrupo(f, g, "ACI 318-95");
        mca_Libera(f);
    }
}

// Reads every set once so that the first list can already show its marks. A set that cannot be
// read passes NULL on to calcula_marcas and stays fully marked.
static void marcas_iniciales(void)
{
    for (int32_t i = 0; i < s_mc->nNumHipots; i++) {
        fichGrups *f = mca_Crea();
        calcula_marcas(i, mca_LeeFichero(f, s_mc->claves[i]));
        mca_Libera(f);
    }
}

/* ---------------------------------------------------------------- the key dialog */

static void *celda_clave(int16_t, int16_t, int16_t col)
{
    // The text lives in a static buffer that the next call overwrites, so the pointer returned is
    // good only until then. The other cell functions work the same way, each with its own buffer.
    static char t[LI_MAX_TEXTO + 1];
    snprintf(t, sizeof t, "%d", col >= 0 && col < MCA_TAMTIPOSHP ? s_claveDlg[col] : 0);
    return t;
}

static int32_t cuenta(const char *texto)
{
    // Text without a leading number gives 0, and values are clamped to 0..MCA_MAX_CUENTA: "-3"
    // becomes 0 and "4x" becomes 4. The clamping comes before callers narrow the result to the
    // signed char of a key.
    const long v = strtol(texto, NULL, 10);
    return v < 0 ? 0 : v > MCA_MAX_CUENTA ? MCA_MAX_CUENTA : (int32_t)v;
}

static void cambia_clave(int16_t, int16_t, int16_t col, void *dato)
{
    if (col >= 0 && col < MCA_TAMTIPOSHP && dato != NULL) s_claveDlg[col] = (signed char)cuenta((const char *)dato);
}

// Asks for a key from clave until one is given that is not all zero, not
// ref and, unless existente, not listed; its row (inserted when new, *nueva
// then set), -1 when the user gave up.
static int32_t pide_clave(const signed char clave[MCA_TAMTIPOSHP], const signed char ref[MCA_TAMTIPOSHP],
                          BOOL existente, BOOL *nueva)
{
    static const signed char ceros[MCA_TAMTIPOSHP] = {0};
    // The starting key is copied once, outside the loop, so a refused key is still in the cells
    // when the dialog opens again and the user can correct it.
    memcpy(s_claveDlg, clave, MCA_TAMTIPOSHP);
    *nueva = FALSO;
    for (;;) {
        qdlog d = res_LeeDialogo(ENTORNO_RECURSOS, MCB_DIALOGO_CLAVE, -2);
        ASERTO_TEXTO(d != NULL, "dlog != (struct Dialog_t *)NULL");
        if (d == NULL) return -1;
        li_DefineLineas(dlg_GetItem(d, 2), 1, celda_clave, cambia_clave);
        const int16_t r = dlg_EjecutaDlog(d);
        dlg_LiberaDlog(d);
        if (r <= 0) return -1;
        // An all-zero key describes no hypotheses, and ref is the key the caller starts from, so
        // both send the user back to the dialog. anyade passes zeros as ref, which adds no further
        // restriction.
        if (memcmp(s_claveDlg, ceros, MCA_TAMTIPOSHP) == 0 || memcmp(s_claveDlg, ref, MCA_TAMTIPOSHP) == 0) continue;
        const int32_t i = busca(s_claveDlg);
        // A key already listed is accepted only when the caller can work with an existing set, as
        // copia does by appending to it. Otherwise the dialog is shown again.
        if (i >= 0) {
            if (existente) return i;
            continue;
        }
        *nueva = CIERTO;
        // The row exists from here on although no file may have been written yet. A caller that
        // then gives up must take it out with quita, as copia does.
        return inserta(s_claveDlg);
    }
}

/* ---------------------------------------------------------------- the group selection dialog */

static void *celda_seleccion(int16_t, int16_t lin, int16_t col)
{
    static char t[LI_MAX_TEXTO + 1];
    t[0] = '\0';
    const fichGrups *f = s_mc->fich;
    if (lin < 0 || lin >= f->numGrupos) return t;
    if (col == 0) snprintf(t, sizeof t, "%s", s_seleccion[lin] ? "X" : " ");
    else mca_NombreGrupo(f, lin, t);
    return t;
}

// Flips the flag of a group when its mark column is double-clicked; the name column does nothing.
// The flags belong to copia, which allocates them before the dialog opens and frees them
// afterwards.
static void dobleclic_seleccion(qdlog, qitem it, int16_t lin, int16_t col)
{
    if (col != 0 || lin < 0 || lin >= s_mc->fich->numGrupos) return;
    s_seleccion[lin] = !s_seleccion[lin];
    li_RedibujaCelda(it, lin, col);
}

// Runs the dialog over the groups of the file in mc->fich. A result above 0 means accepted; a
// dialog that cannot be loaded gives 0, which copia treats as giving up.
static int16_t elige_grupos(void)
{
    qdlog d = res_LeeDialogo(ENTORNO_RECURSOS, MCB_DIALOGO_SELECCION, -2);
    ASERTO_TEXTO(d != NULL, "dlog != (struct Dialog_t *)NULL");
    if (d == NULL) return 0;
    qitem l = dlg_GetItem(d, 2);
    li_DefineLineas(l, s_mc->fich->numGrupos, celda_seleccion, NULL);
    li_SetFuncDobleClic(l, dobleclic_seleccion);
    const int16_t r = dlg_EjecutaDlog(d);
    dlg_LiberaDlog(d);
    return r;
}

/* ---------------------------------------------------------------- levels */

static void muestra(int16_t id, BOOL si)
{
    if (si) dlg_MuestraItem(s_mc->dlg, item(id));
    else dlg_OcultaItem(s_mc->dlg, item(id));
}

// Shows the items that belong to mc->nivel and hides the others. It reads the line counts of the
// lists, so the lists of the level must have been defined before it is called.
static void visibilidad(void)
{
    mcb_editor_t *mc = s_mc;
    // The type labels are never shown: they only hold the texts that celda_coefs reads as
    // hypothesis names.
    for (int16_t id = IT_TIPO0; id < IT_TIPO0 + MCA_NTIPOSHP; id++) muestra(id, FALSO);
    int16_t lista = IT_SETS;
    if (mc->nivel == 0) {
        for (int16_t id : {IT_CUENTAS, IT_NOMBRE_GRUPO, IT_SUBE, IT_GRUPOS, IT_COMBS, IT_COEFS}) muestra(id, FALSO);
        for (int16_t id = IT_USOS; id <= IT_USO_ULT; id++) muestra(id, FALSO);
        muestra(IT_SETS, CIERTO);
    } else if (mc->nivel == 1) {
        for (int16_t id : {IT_NOMBRE_GRUPO, IT_SETS, IT_COMBS, IT_COEFS}) muestra(id, FALSO);
        for (int16_t id : {IT_SUBE, IT_CUENTAS, IT_GRUPOS}) muestra(id, CIERTO);
        for (int16_t id = IT_USOS; id <= IT_USO_ULT; id++) muestra(id, CIERTO);
        lista = IT_GRUPOS;
    } else {
        for (int16_t id : {IT_BAJA, IT_SETS, IT_GRUPOS}) muestra(id, FALSO);
        for (int16_t id = IT_USOS; id <= IT_POP_ACCON; id++) muestra(id, FALSO);
        for (int16_t id : {IT_SUBE, IT_CUENTAS, IT_NOMBRE_GRUPO, IT_COMBS, IT_COEFS}) muestra(id, CIERTO);
        // muestra_nivel gives the coefficient list no lines when the group has no combinations, so
        // its line count also tells whether there is a combination to delete or copy.
        const BOOL hay = li_GetNumLineas(item(IT_COEFS)) > 0 ? CIERTO : FALSO;
        muestra(IT_BORRA, hay);
        muestra(IT_COPIA, hay);
    }
    if (mc->nivel <= 1) {
        // With concrete alone its pop-up carries the general label; as soon as a steel code is
        // also in use the label naming concrete takes its place, to tell the pop-ups apart.
        const BOOL acero = mc->conAcLam || mc->conAcCon;
        muestra(IT_POP_HORM, mc->conHorm);
        muestra(IT_ETQ_NORMA, mc->conHorm && !acero);
        muestra(IT_ETQ_HORM, mc->conHorm && acero);
        muestra(IT_ETQ_ACLAM, mc->conAcLam);
        muestra(IT_POP_ACLAM, mc->conAcLam);
        muestra(IT_ETQ_ACCON, mc->conAcCon);
        muestra(IT_POP_ACCON, mc->conAcCon);
        // Deleting, copying and going down all act on the current line, so they are offered only
        // when the list of the level has lines.
        const BOOL hay = li_GetNumLineas(item(lista)) > 0 ? CIERTO : FALSO;
        muestra(IT_BORRA, hay);
        muestra(IT_COPIA, hay);
        muestra(IT_BAJA, hay);
    }
    for (int16_t id : {IT_ANYADE, IT_IMPRIME, IT_FICHERO, IT_NOMBRE_FICHERO}) muestra(id, CIERTO);
}

static void *celda_sets(int16_t, int16_t, int16_t);
static void cambia_sets(int16_t, int16_t, int16_t, void *);
static void *celda_grupos(int16_t, int16_t, int16_t);
static void cambia_grupos(int16_t, int16_t, int16_t, void *);
static void *celda_combs(int16_t, int16_t, int16_t);
static void cambia_combs(int16_t, int16_t, int16_t, void *);
static void *celda_coefs(int16_t, int16_t, int16_t);
static void cambia_coefs(int16_t, int16_t, int16_t, void *);

// Redefines a list of n lines on line s (-1: the first; beyond the end:
// the last).
static void define(int16_t id, int32_t n, li_func_dato_t dato, li_func_cambio_t cambio, int32_t s)
{
    qitem it = item(id);
    li_DefineLineas(it, (int16_t)n, dato, cambio);
    if (n > 0 && s > 0) li_SetCeldaActual(it, (int16_t)(s < n ? s : n - 1), 0);
    if (s_corriendo && dlg_ItemVisible(it)) li_RedibujaCeldas(it, 0, 0, 0, 0);
}

// Loads a level and defines its lists, with s as the line to select. Level 1 takes its set from
// the current line of the set list, and level 2 its group from that of the group list, even while
// those lists are hidden. mc->nivel changes only at the end, so an early return leaves the level
// as it was.
static void muestra_nivel(int32_t nivel, int32_t s)
{
    mcb_editor_t *mc = s_mc;
    if (nivel == 0) {
        define(IT_SETS, mc->nNumHipots, celda_sets, cambia_sets, s);
    } else if (nivel == 1) {
        const int32_t set = linea(IT_SETS);
        if (set < 0 || set >= mc->nNumHipots) return;
        const signed char *k = mc->claves[set];
        char t[64];
        snprintf(t, sizeof t, "%d %d %d %d %d", k[0], k[1], k[2], k[3], k[4]);
        dlg_SetTextoItem(mc->dlg, item(IT_CUENTAS), t);
        if (mca_LeeFichero(mc->fich, k) == NULL) return;   // damaged: refused, the level stays
        mc->setActual = set;
        define(IT_GRUPOS, mc->fich->numGrupos, celda_grupos, cambia_grupos, s);
    } else {
        const int32_t g = linea(IT_GRUPOS);
        if (g < 0 || g >= mc->fich->numGrupos) return;
        mc->grupoActual = g;
        char t[MCA_TAM_NOMBRE_GRUPO];
        mca_NombreGrupo(mc->fich, g, t);
        dlg_SetTextoItem(mc->dlg, item(IT_NOMBRE_GRUPO), t);
        const int32_t n = mc->fich->grupos[g].numCombs;
        define(IT_COMBS, n, celda_combs, cambia_combs, s);
        // One line per hypothesis of the key, or none when there is no combination whose
        // coefficients could be shown.
        define(IT_COEFS, n > 0 ? mca_NumHipotesis(mc->fich->clave) : 0, celda_coefs, cambia_coefs, 0);
    }
    mc->nivel = nivel;
    visibilidad();
}

static void refresca(int32_t s)
{
    mcb_editor_t *mc = s_mc;
    const int32_t n = mc->nivel;
    // Level 1 reads the file again, so the open one is closed first; closing is also what sets its
    // final length after groups were removed. Level 2 goes on with the file already open.
    if (n == 1) mca_Reset(mc->fich);
    muestra_nivel(n, s);
}

/* ---------------------------------------------------------------- cells */

static BOOL marcado(int32_t i)
{
    // Each kind of use is looked up under the code now chosen for it, so the same set can gain or
    // lose its mark when a pop-up changes. Kinds without listed uses have empty masks and add
    // nothing once the set has a group.
    const mcb_editor_t *mc = s_mc;
    return mc->marcasH[i][mc->normaHorm] != 0 || mc->marcasAcLam[i][mc->normaAcLam] != 0 ||
                   mc->marcasAcCon[i][mc->normaAcCon] != 0
               ? CIERTO
               : FALSO;
}

static void *celda_sets(int16_t, int16_t lin, int16_t col)
{
    static char t[LI_MAX_TEXTO + 1];
    t[0] = '\0';
    ASERTO_TEXTO(lin >= 0 && lin < s_mc->nNumHipots, "nNH >= 0 && nNH < mc->nNumHipots");
    if (lin < 0 || lin >= s_mc->nNumHipots) return t;
    // Column 0 is the warning mark, and columns from 1 on show the counts of the key, column c
    // being count c - 1.
    if (col == 0) snprintf(t, sizeof t, "%s", marcado(lin) ? "!" : " ");
    else if (col - 1 < MCA_TAMTIPOSHP) snprintf(t, sizeof t, "%d", s_mc->claves[lin][col - 1]);
    else ASERTO_TEXTO(col - 1 < MCA_TAMTIPOSHP, "nTipo >= 0 && nTipo < MCA_TAMTIPOSHP");
    return t;
}

static void cambia_sets(int16_t, int16_t lin, int16_t col, void *dato)
{
    ASERTO_TEXTO(lin >= 0 && lin < s_mc->nNumHipots, "edlin >= 0 && edlin < mc->nNumHipots");
    if (col < 1 || col > MCA_TAMTIPOSHP || lin < 0 || lin >= s_mc->nNumHipots || dato == NULL) return;
    // The change is only noted here, because applying it opens another dialog and redefines the
    // very list whose callback is running.
    s_pendiente.hay = CIERTO;
    s_pendiente.fila = lin;
    s_pendiente.tipo = col - 1;
    s_pendiente.valor = cuenta((const char *)dato);
}

// A count of a set changed: the set is written again under the new key.
static void aplica_pendiente(void)
{
    mcb_editor_t *mc = s_mc;
    if (!s_pendiente.hay) return;
    // Cleared before anything else, since pide_clave runs a dialog of its own and the same change
    // must not be taken up twice.
    s_pendiente.hay = FALSO;
    const int32_t fila = s_pendiente.fila;
    if (fila < 0 || fila >= mc->nNumHipots || mc->claves[fila][s_pendiente.tipo] == s_pendiente.valor) return;
    signed char vieja[MCA_TAMTIPOSHP], nueva[MCA_TAMTIPOSHP];
    memcpy(vieja, mc->claves[fila], MCA_TAMTIPOSHP);
    memcpy(nueva, vieja, MCA_TAMTIPOSHP);
    nueva[s_pendiente.tipo] = (signed char)s_pendiente.valor;
    BOOL esNueva = FALSO;
    // The edited key is offered for confirmation and the user may still alter it. The old key and
    // any listed key are refused, so two sets never merge here.
    const int32_t i = pide_clave(nueva, vieja, FALSO, &esNueva);
    if (i < 0) return;
    // The key is copied out of its row because the user may have changed it, and because quita
    // below moves rows.
    memcpy(nueva, mc->claves[i], MCA_TAMTIPOSHP);
    // Inserting the new key may have pushed the old one down: if the old row was 2 and the new key
    // went in at 1, the old one is now at 3. Hence the search by key instead of using fila.
    const int32_t antigua = busca(vieja);
    if (mca_LeeFichero(mc->fich, vieja) != NULL) {
        mca_CopiaAClave(nueva, mc->fich, NULL);
        // The old file is closed before it is deleted.
        mca_Reset(mc->fich);
        mca_BorraFichero(vieja);
    }
    quita(antigua);
    refresca(busca(nueva));
}

static void *celda_grupos(int16_t, int16_t lin, int16_t col)
{
    static char t[LI_MAX_TEXTO + 1];
    t[0] = '\0';
    const mcb_editor_t *mc = s_mc;
    if (lin < 0 || lin >= mc->fich->numGrupos) return t;
    // Column 0 is the group name, and column c shows whether the group serves usos[c - 1] under
    // the chosen codes. Columns past the listed uses stay blank.
    if (col == 0) {
        mca_NombreGrupo(mc->fich, lin, t);
    } else if (col - 1 < mc->nUsos) {
        int32_t r = 0;
        mca_UsoMarcado(mc->fich, lin, mc->normaHorm, mc->normaAcLam, mc->normaAcCon, mc->usos[col - 1], &r);
        snprintf(t, sizeof t, "%s", r ? "X" : " ");
    }
    return t;
}

static void cambia_grupos(int16_t, int16_t lin, int16_t col, void *dato)
{
    if (col == 0 && dato != NULL && lin >= 0 && lin < s_mc->fich->numGrupos)
        mca_RenombraGrupo(s_mc->fich, lin, (const char *)dato);
}

// Toggles one use of a group by reading the mark and writing its opposite. Both calls take the
// same three code indices, so the mark changed is the one on screen; marks under other codes are
// kept.
static void dobleclic_grupos(qdlog, qitem it, int16_t lin, int16_t col)
{
    mcb_editor_t *mc = s_mc;
    if (col < 1 || col - 1 >= mc->nUsos || lin < 0 || lin >= mc->fich->numGrupos) return;
    const int32_t uso = mc->usos[col - 1];
    int32_t r = 0;
    mca_UsoMarcado(mc->fich, lin, mc->normaHorm, mc->normaAcLam, mc->normaAcCon, uso, &r);
    mca_MarcaUso(mc->fich, lin, mc->normaHorm, mc->normaAcLam, mc->normaAcCon, uso, r ? FALSO : CIERTO);
    li_RedibujaCelda(it, lin, col);
}

static void *celda_combs(int16_t, int16_t lin, int16_t col)
{
    static char t[LI_MAX_TEXTO + 1];
    t[0] = '\0';
    ASERTO(col == 0);
    const mcb_editor_t *mc = s_mc;
    if (lin >= 0 && lin < mca_NumCombs(mc->fich, mc->grupoActual))
        mca_NombreComb(mc->fich, mc->grupoActual, lin, t);
    return t;
}

static void cambia_combs(int16_t, int16_t lin, int16_t col, void *dato)
{
    const mcb_editor_t *mc = s_mc;
    if (col == 0 && dato != NULL && lin >= 0 && lin < mca_NumCombs(mc->fich, mc->grupoActual))
        mca_RenombraComb(mc->fich, mc->grupoActual, lin, (const char *)dato);
}

static void *celda_coefs(int16_t, int16_t lin, int16_t col)
{
    static char t[LI_MAX_TEXTO + 1];
    t[0] = '\0';
    const mcb_editor_t *mc = s_mc;
    const int32_t c = linea(IT_COMBS);
    if (c < 0 || lin < 0) return t;
    if (col == 0) {
        int32_t tipo = 0, n = lin;
        while (tipo < MCA_TAMTIPOSHP && n >= mc->fich->clave[tipo]) n -= mc->fich->clave[tipo++];
        ASERTO_TEXTO(tipo < MCA_TAMTIPOSHP, "n > MCA_TAMTIPOSHP");
        const char *nombre = tipo < MCA_NTIPOSHP ? dlg_GetTextoItem(item((int16_t)(IT_TIPO0 + tipo))) : NULL;
        snprintf(t, sizeof t, "%3d %-s", n + 1, nombre != NULL ? nombre : "");
    } else {
        double p = 0, s = 0;
        mca_GetCoef(mc->fich, mc->grupoActual, c, lin, &p, &s);
        snprintf(t, sizeof t, "%.3f", col == 1 ? p : s);
    }
    return t;
}

static void cambia_coefs(int16_t, int16_t lin, int16_t col, void *dato)
{
    const mcb_editor_t *mc = s_mc;
    const int32_t c = linea(IT_COMBS);
    if (c < 0 || (col != 1 && col != 2) || dato == NULL) return;
    char *fin = NULL;
    const double v = strtod((const char *)dato, &fin);
    // Text that does not start with a number is ignored and the coefficient stays. Anything after
    // the number is dropped, so "1.5x" is taken as 1.5.
    if (fin == (const char *)dato) return;
    // Only the edited column is passed, and NULL keeps the other half of the pair.
    const int r = mca_SetCoef(mc->fich, mc->grupoActual, c, lin, col == 1 ? &v : NULL, col == 2 ? &v : NULL,
                              CIERTO);
    // Only the range refusal is reported here; the size check shows its own message. In both cases
    // the stored pair is unchanged.
    if (r == MCA_COEF_FUERA) di_DlogErrorEntorno("#2341#", 0, -32.768, MCA_COEF_MAXIMO);
}

/* ---------------------------------------------------------------- items */

static void anyade(void)
{
    mcb_editor_t *mc = s_mc;
    if (mc->nivel == 0) {
        static const signed char ceros[MCA_TAMTIPOSHP] = {0};
        BOOL nueva = FALSO;
        const int32_t i = pide_clave(ceros, ceros, FALSO, &nueva);
        if (i < 0) return;
        // A file without groups is written and closed at once. The full marks that inserta gave
        // the row are already right for it.
        mca_CreaFichero(mc->fich, mc->claves[i]);
        mca_Reset(mc->fich);
        refresca(i);
    } else if (mc->nivel == 1) {
        mca_NuevoGrupo(mc->fich, "XXXXXX");
        // New groups go to the end, so the last line is selected and the user can type over the
        // provisional name.
        refresca(mc->fich->numGrupos - 1);
    } else {
        mca_NuevaComb(mc->fich, mc->grupoActual, "XXXXXX", CIERTO);
        refresca(mca_NumCombs(mc->fich, mc->grupoActual) - 1);
    }
}

static void borra(void)
{
    mcb_editor_t *mc = s_mc;
    if (mc->nivel == 0) {
        const int32_t i = linea(IT_SETS);
        if (i < 0 || i >= mc->nNumHipots) return;
        mca_BorraFichero(mc->claves[i]);
        quita(i);
        // The set that followed now sits on line i and becomes the current one; if the last was
        // deleted, define falls back to the new last line.
        refresca(i);
    } else if (mc->nivel == 1) {
        const int32_t g = linea(IT_GRUPOS);
        if (g < 0) return;
        mca_BorraGrupo(mc->fich, g);
        refresca(g);
    } else {
        const int32_t c = linea(IT_COMBS);
        if (c < 0) return;
        mca_BorraComb(mc->fich, mc->grupoActual, c);
        refresca(c);
    }
}

// At levels 1 and 2 it duplicates the current group or combination within the open file and
// selects the last line. At level 0 it copies chosen groups of a set into another one, which is
// created if it is new and extended if it was already listed.
static void copia(void)
{
    mcb_editor_t *mc = s_mc;
    if (mc->nivel == 1) {
        mca_DuplicaGrupo(mc->fich, linea(IT_GRUPOS));
        refresca(mc->fich->numGrupos - 1);
        return;
    }
    if (mc->nivel == 2) {
        mca_DuplicaComb(mc->fich, mc->grupoActual, linea(IT_COMBS), CIERTO);
        refresca(mca_NumCombs(mc->fich, mc->grupoActual) - 1);
        return;
    }
    const int32_t i = linea(IT_SETS);
    if (i < 0 || i >= mc->nNumHipots) return;
    signed char origen[MCA_TAMTIPOSHP], destino[MCA_TAMTIPOSHP];
    // The key is copied rather than its row kept, because pide_clave may insert a row above it and
    // may also move the arrays.
    memcpy(origen, mc->claves[i], MCA_TAMTIPOSHP);
    BOOL nueva = FALSO;
    const int32_t d = pide_clave(origen, origen, CIERTO, &nueva);
    if (d < 0) return;
    memcpy(destino, mc->claves[d], MCA_TAMTIPOSHP);
    if (mca_LeeFichero(mc->fich, origen) == NULL) {
        // A row that was inserted just for this copy is taken out again, as no file was written
        // for it. The same is done below when the selection is cancelled; a target that was
        // already listed stays.
        if (nueva) quita(d);
        return;
    }
    // One flag per group, all starting unselected. The extra element keeps the size above zero
    // when the set has no groups.
    s_seleccion = (BOOL *)mem_calloc((size_t)mc->fich->numGrupos + 1, sizeof(BOOL));
    if (elige_grupos() > 0) {
        if (nueva) mca_CopiaAClave(destino, mc->fich, s_seleccion);
        else mca_AnyadeAClave(destino, mc->fich, s_seleccion);
    } else if (nueva) {
        quita(d);
    }
    mem_free(s_seleccion);
    s_seleccion = NULL;
    mca_Reset(mc->fich);
    refresca(busca(origen));
}

static void sube(void)
{
    mcb_editor_t *mc = s_mc;
    ASERTO(mc->nivel >= 0 && mc->nivel <= 2);
    if (mc->nivel <= 0) return;
    mc->nivel--;
    if (mc->nivel == 0) {
        // The marks are recomputed from the group table still in memory, so this must come before
        // mca_Reset closes the file. setActual is still the right row, as the set list does not
        // change while a group level is shown.
        calcula_marcas(mc->setActual, mc->fich);
        mca_Reset(mc->fich);
    }
    // Going up only changes what is visible: the lists of the upper level keep their lines and
    // current line from when they were defined.
    visibilidad();
}

static void imprime(BOOL aFichero)
{
    const char *n = aFichero ? dlg_GetTextoItem(item(IT_NOMBRE_FICHERO)) : NULL;
    mcbl_Listado(s_mc, n);
}

static int16_t func_item(qdlog dlg, qitem it, qevt)
{
    if (s_mc == NULL || it == NULL) return 0;
    mcb_editor_t *mc = s_mc;
    switch (dlg_GetIdItem(it)) {
    case IT_ANYADE: anyade(); break;
    case IT_BORRA: borra(); break;
    case IT_COPIA: copia(); break;
    case IT_BAJA:
        if (mc->nivel < 2) muestra_nivel(mc->nivel + 1, 0);
        break;
    case IT_SUBE: sube(); break;
    // celda_coefs takes its combination from the current line of this list, so selecting another
    // one requires redrawing the coefficients.
    case IT_COMBS: li_RedibujaCeldas(item(IT_COEFS), 0, 0, 0, 0); break;
    case IT_POP_HORM:
    case IT_POP_ACLAM:
    case IT_POP_ACCON: {
        const int16_t k = pop_GetSeleccion(dlg, dlg_GetIdItem(it));
        if (k < 0) break;
        if (dlg_GetIdItem(it) == IT_POP_HORM) mc->normaHorm = k;
        else if (dlg_GetIdItem(it) == IT_POP_ACLAM) mc->normaAcLam = k;
        else mc->normaAcCon = k;
        // The codes decide the set marks and the use columns, so the level is shown again,
        // starting from its first line.
        refresca(-1);
        break;
    }
    case IT_IMPRIME: imprime(FALSO); break;
    case IT_FICHERO: imprime(CIERTO); break;
    default: break;
    }
    return 0;
}

// Applies a parked count change from the dialog's own function, outside the list callback that
// noted it.
static int16_t func_dlog(qdlog, qevt)
{
    if (s_mc != NULL) aplica_pendiente();
    return 1;
}

static void prepara(qdlog dlg)
{
    s_corriendo = CIERTO;
    // Set as the drawing function of the dialog, so it may be called more than once, while the
    // setup must run a single time: a second pass would read the numbered use texts back as if
    // they were the plain names.
    if (s_preparado) return;
    s_preparado = CIERTO;
    mcb_editor_t *mc = s_mc;
    qitem grupos = item(IT_GRUPOS);
    for (int16_t c = (int16_t)(mc->nUsos + 1); c <= 9; c++) li_SetTituloColumna(grupos, c, " ");
    // In the resource, label k holds the name of use k. They are all read first and then rewritten
    // in column order: with uses 2 and 7, the first label becomes "1. " plus name 2, the second
    // "2. " plus name 7, and the rest are blanked.
    std::string nombres[IT_USO_ULT - IT_USO0 + 1];
    for (int16_t id = IT_USO0; id <= IT_USO_ULT; id++) {
        const char *t = dlg_GetTextoItem(item(id));
        nombres[id - IT_USO0] = t != NULL ? t : "";
    }
    for (int16_t i = 0; IT_USO0 + i <= IT_USO_ULT; i++) {
        char t[80] = " ";
        if (i < mc->nUsos) snprintf(t, sizeof t, "%d. %s", i + 1, nombres[mc->usos[i]].c_str());
        dlg_SetTextoItem(dlg, item((int16_t)(IT_USO0 + i)), t);
    }
    h_LlenaPopUp(dlg, item(IT_POP_HORM), mc->txtNormasH, NUMMAXNORMAS_HORM, (int16_t)mc->normaHorm, 34, 10);
    h_LlenaPopUp(dlg, item(IT_POP_ACLAM), mc->txtNormasAcLam, NUMMAXNORMAS_ACEROLAM, (int16_t)mc->normaAcLam, 34, 10);
    h_LlenaPopUp(dlg, item(IT_POP_ACCON), mc->txtNormasAcCon, NUMMAXNORMAS_ACEROCONF, (int16_t)mc->normaAcCon, 34, 10);
    // Starts on the set the caller asked for; if it is not listed, busca gives -1 and the first
    // line is taken.
    const int32_t i = busca(mc->clave);
    muestra_nivel(0, i);
}

/* ---------------------------------------------------------------- backups */

// Every ".TMP" back over its ".CMB"; the names of those that could not be.
static std::string restaura_copias(void)
{
    vdir_lista_ficheros_t fich;
    memset(&fich, 0, sizeof fich);
    vdir_lista_ficheros(MCA_CARPETA, "TMP", "*", &fich, NULL);
    std::string fallidos;
    for (int32_t k = 0; k < fich.numero; k++) {
        signed char clave[MCA_TAMTIPOSHP];
        char tmp[VELK_MAX_PATH], cmb[VELK_MAX_PATH], stmp[VELK_MAX_PATH], scmb[VELK_MAX_PATH];
        // Both paths are built from the key read from the file name; a .TMP whose name gives no
        // key is skipped.
        if (!mca_ClaveDeNombre(fich.lista[k], clave) || !mca_NombreTemporal(clave, tmp, sizeof tmp) ||
            !mca_NombreFichero(clave, cmb, sizeof cmb))
            continue;
        vdir_ruta_sistema(tmp, stmp, sizeof stmp);
        vdir_ruta_sistema(cmb, scmb, sizeof scmb);
        // A failed rename does not stop the others. Its .CMB name joins the list, one per line,
        // which mcb_Editor shows to the user.
        if (rename(stmp, scmb) != 0) {
            fprintf(stderr, "mcb_Editor: %s: %s\n", cmb, strerror(errno));
            fallidos += std::string(fallidos.empty() ? "" : "\n") + cmb;
        }
    }
    vdir_libera_lista(&fich);
    return fallidos;
}

/* ---------------------------------------------------------------- the run */

static char **divide(uint16_t n, int32_t esperadas, int32_t *cuantas)
{
    char **lista = NULL;
    const char *t = msg_texto(MSG_CATALOGO_ENTORNO, n);
    *cuantas = cad_divide_en_lineas(t != NULL ? t : "", '\n', &lista);
    for (int32_t k = 0; k < *cuantas; k++)
        if (lista[k] != NULL && strlen(lista[k]) > 10) lista[k][10] = '\0';
    (void)esperadas;
    return lista;
}

int16_t mcb_Editor(int32_t normaHorm, int32_t normaAcLam, int32_t normaAcCon, mcb_imprime_t imprimeFn,
                   BOOL con_normaHorm, BOOL con_normaAceroConf, BOOL con_normaAceroLam, const BOOL usos1a6[6],
                   BOOL usaAceroLam, BOOL usaAceroCon, const signed char clave[MCA_TAMTIPOSHP])
{
    // The flags must agree: the concrete code is offered exactly when one of uses 1 to 6 is, and
    // each steel code exactly when its own use is.
    BOOL sw = FALSO;
    for (int k = 0; k < 6; k++) sw = sw || usos1a6[k];
    ASERTO((con_normaHorm != 0) == (sw != 0));
    ASERTO((con_normaAceroLam != 0) == (usaAceroLam != 0));
    ASERTO((con_normaAceroConf != 0) == (usaAceroCon != 0));
    ASERTO(s_mc == NULL);
    if (s_mc != NULL) return 0;
    s_corriendo = s_preparado = FALSO;
    s_pendiente.hay = FALSO;
    mcb_editor_t mc;
    memset(&mc, 0, sizeof mc);
    mc.normaHorm = normaHorm;
    mc.normaAcLam = normaAcLam;
    mc.normaAcCon = normaAcCon;
    int32_t nH = 0, nL = 0, nC = 0;
    mc.txtNormasH = divide(806, NUMMAXNORMAS_HORM, &nH);
    mc.txtNormasAcLam = divide(808, NUMMAXNORMAS_ACEROLAM, &nL);
    mc.txtNormasAcCon = divide(807, NUMMAXNORMAS_ACEROCONF, &nC);
    ASERTO_TEXTO(nH == NUMMAXNORMAS_HORM, "mc.nTxtNormasH == NUMMAXNORMAS_HORM");
    ASERTO_TEXTO(nL == NUMMAXNORMAS_ACEROLAM, "mc.nTxtNormasAcLam == NUMMAXNORMAS_ACEROLAM");
    ASERTO_TEXTO(nC == NUMMAXNORMAS_ACEROCONF, "mc.nTxtNormasAcCon == NUMMAXNORMAS_ACEROCONF");
    int16_t r = 0;
    // The pop-ups are filled with the fixed number of codes of each kind, so a catalogue with a
    // different number of lines would not match them. In that case 0 is returned and no file is
    // touched.
    if (nH == NUMMAXNORMAS_HORM && nL == NUMMAXNORMAS_ACEROLAM && nC == NUMMAXNORMAS_ACEROCONF) {
        // No level is shown yet; prepara sets level 0 on the first drawing.
        mc.nivel = -1;
        mc.imprime = imprimeFn;
        mc.conHorm = con_normaHorm;
        mc.conAcCon = con_normaAceroConf;
        mc.conAcLam = con_normaAceroLam;
        // The listed uses are packed in ascending order: uses 1 and 3 plus rolled steel give 1, 3,
        // 7 with nUsos = 3. The group list and the use labels follow this order.
        for (int u = 1; u <= 6; u++)
            if (usos1a6[u - 1]) mc.usos[mc.nUsos++] = u;
        if (usaAceroLam) mc.usos[mc.nUsos++] = 7;
        if (usaAceroCon) mc.usos[mc.nUsos++] = 8;
        memcpy(mc.clave, clave, MCA_TAMTIPOSHP);
        mc.fich = mca_Crea();
        mc.setActual = mc.grupoActual = -1;
        // Must come before the calls below, since lista_conjuntos, inserta and the mark functions
        // all work through s_mc.
        s_mc = &mc;
        cur_Espera();
        // Copies left from before are deleted first, so that any .TMP found at the end belongs to
        // this run and restaura_copias cannot bring back older contents.
        vdir_borra_patron(MCA_CARPETA "\\*.TMP");
        lista_conjuntos();
        if (getenv("CMB_ACI_CHILE") != NULL) renombra_aci_chile();
        marcas_iniciales();
        qdlog dlg = res_LeeDialogo(ENTORNO_RECURSOS, MCB_DIALOGO, -2);
        ASERTO_TEXTO(dlg != NULL, "dlog != (struct Dialog_t *)NULL");
        if (dlg != NULL) {
            mc.dlg = dlg;
            for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, func_item);
            li_SetFuncDobleClic(item(IT_GRUPOS), dobleclic_grupos);
            dlg_SetFuncDib(dlg, prepara);
            dlg_SetFuncDlog(dlg, func_dlog);
            // Everything stays hidden until prepara reaches visibilidad, which shows only what
            // belongs to the first level.
            for (int16_t id = IT_ANYADE; id <= IT_NOMBRE_GRUPO; id++) dlg_OcultaItem(dlg, item(id));
            r = dlg_EjecutaDlog(dlg);
            dlg_LiberaDlog(dlg);
        }
        s_corriendo = FALSO;
        // Closing the file sets its final length, so it has to happen before the copies are
        // deleted or put back.
        mca_Libera(mc.fich);
        while (mc.nNumHipots > 0) quita(mc.nNumHipots - 1);
        s_mc = NULL;
        cur_Espera();
        // Accepting drops the copies and keeps the files as edited. Any other result, including a
        // dialog that could not be loaded, puts the copies back.
        if (r > 0) {
            vdir_borra_patron(MCA_CARPETA "\\*.TMP");
        } else {
            const std::string fallidos = restaura_copias();
            if (!fallidos.empty()) di_DlogErrorEntorno("#2340#", 0, fallidos.c_str());
        }
    }
    // Reached on both paths, so the texts are released even when the editor did not open.
    cad_libera_lineas(nH, mc.txtNormasH);
    cad_libera_lineas(nL, mc.txtNormasAcLam);
    cad_libera_lineas(nC, mc.txtNormasAcCon);
    return r;
}
