// eligefic.cpp - the file selection dialog and the directory list item.
#define MODULO_FUENTE "eligefic (DIALOGOS)"

#include "eligefic.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bmpmmn.h"
#include "bucledlg.h"
#include "cursores.h"
#include "discos.h"
#include "dlginfo.h"
#include "herram.h"
#include "listaitm.h"
#include "plat_fichero.h"
#include "plat_unidad.h"
#include "plat_ventana.h"
#include "popupitm.h"
#include "recurgen.h"
#include "sonido.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkdir_lista.h"
#include "velkspy.h"
#include "velkstr.h"
#include "zonas.h"

// These ids must match the items of the dialog resource. ID_BORRAR may be missing from a dialog,
// which prepara allows for.
enum { ID_NOMBRE = 1, ID_UNIDAD = 4, ID_DIRECTORIO = 5, ID_FICHEROS = 6, ID_DIRECTORIOS = 7, ID_LOGO = 8,
       ID_ACEPTAR = 11, ID_NUEVO = 12, ID_BORRAR = 15 };
#define LOGO "/usr/VELK/BRALDEN/VELKLOGO.MMN"
#define MAX_EXTRA 256

namespace {
// The state of one run of the file dialog. It is a local of dlg_EligeFichero, and the callbacks
// reach it through s_pdsf because their parameters have no place for it.
struct pdsf_t {
    int16_t resultado;
    qitem itNombre, itDir;
    // Counted from 1 (A is 1, C is 3), while the unidad of the drive table counts from 0;
    // comparisons between them add 1.
    uint16_t ud_act;
    elige_func_nuevo_t funcNuevo;
    char *ruta;
    dsc_tabla_unidades_t tabla;
    // Outside a root the directory list has an extra first row "..", so row n stands for
    // dirs.lista[n - 1]; in a root the two numbers agree.
    int16_t esRaiz;
    qitem itDirs;
    vdir_lista_ficheros_t dirs;
    qitem itFichs;
    vdir_lista_ficheros_t fichs;
    mmn_t *logo;
};
}   // namespace

// Outlives the call, so that the next dialog with the same filter opens where the last one was
// left.
static char s_dirActual[VELK_MAX_PATH] = "";
static char s_filtro[VELK_MAX_PATH] = "";
// Tells "no dialog yet" from a remembered filter that happens to be empty.
static BOOL s_hayFiltro = FALSO;
static qdlog s_dlgArch = NULL;
// Valid only while dlg_EligeFichero runs. It points at a local there, so it must be put back
// before that function returns.
static pdsf_t *s_pdsf = NULL;

// A bounded copy: what does not fit n - 1 characters is left out.
static void copia(char *dst, size_t n, const char *org)
{
    if (n == 0) return;
    if (org == NULL) org = "";
    size_t l = strnlen(org, n - 1);
    memcpy(dst, org, l);
    dst[l] = '\0';
}

/* ---------------------------------------------------------------- the process's directory */

// The process's directory in the system's form, to go back to it.
static BOOL guarda_directorio(char *dst, size_t n) { return plat_directorio_actual(dst, n) == 0; }
static void vuelve_directorio(const char *dst)
{
    // An empty text means that no directory was saved, and the process stays where it is.
    if (dst[0] != '\0') plat_cambia_directorio(dst);
}
// Changes the process to a suite directory; FALSO when it does not exist.
static BOOL cambia_a(const char *dir)
{
    // Suite paths and system paths differ, so the path is translated first; a failure in either
    // step counts as a directory that cannot be entered.
    char sis[VDIR_MAX_RUTA_SISTEMA];
    if (plat_ruta_sistema(dir, sis, sizeof sis) != 0) return FALSO;
    return plat_cambia_directorio(sis) == 0;
}
static void directorio_proceso(char *dst, size_t n)
{
    char *d = vdir_directorio_actual();
    // The returned string is owned here and freed after the copy; a NULL leaves dst empty.
    copia(dst, n, d);
    if (d != NULL) cad_libera(d);
}

/* ---------------------------------------------------------------- cells */

static char s_celda[VELK_MAX_PATH];

// The three cell functions of this module return the same static buffer, so a cell's text lasts
// only until the next cell is asked for. A row outside the list shows "Error" instead of reading
// past the array.
static void *dato_fichero(int16_t, int16_t lin, int16_t)
{
    if (s_pdsf == NULL || lin < 0 || lin >= s_pdsf->fichs.numero) copia(s_celda, sizeof s_celda, "Error");
    else copia(s_celda, sizeof s_celda, s_pdsf->fichs.lista[lin]);
    return s_celda;
}

static void *dato_directorio(int16_t, int16_t lin, int16_t)
{
    if (s_pdsf == NULL) return s_celda;
    // In "C:\\A" row 0 is ".." and row 3 is lista[2]; in "C:\\" row 3 is lista[3].
    int32_t k = s_pdsf->esRaiz ? lin : lin - 1;
    if (!s_pdsf->esRaiz && lin == 0) copia(s_celda, sizeof s_celda, "..");
    else if (k < 0 || k >= s_pdsf->dirs.numero) copia(s_celda, sizeof s_celda, "Error");
    else copia(s_celda, sizeof s_celda, s_pdsf->dirs.lista[k]);
    return s_celda;
}

static int16_t linea_actual(qitem it)
{
    // An empty list has no current row whatever edlin says, hence the -1 that callers test before
    // they use the row.
    qlista l = li_Lista(it);
    return l != NULL && l->nlineas > 0 ? l->edlin : -1;
}

/* ---------------------------------------------------------------- listing */

static void muestra_directorio(qdlog q)
{
    dlg_SetTextoItem(q, s_pdsf->itDir, s_dirActual);
}

// Lists ruta (NULL: s_dirActual again) with the filter of the name field.
static void lista_directorio(const char *ruta)
{
    pdsf_t *p = s_pdsf;
    plat_cursor_t antes = plat_cursor_pon(plat_cursor_sistema(PLAT_IDC_ESPERA));
    char previo[VDIR_MAX_RUTA_SISTEMA] = "";
    // The process enters ruta only for a moment, to get the directory's name back from the system;
    // the last line of the function returns it to where it was.
    guarda_directorio(previo, sizeof previo);
    if (ruta != NULL) {
        char r[VELK_MAX_PATH + 1];
        copia(r, sizeof r, ruta);
        // A bare "C:" means the current directory of that drive, so the backslash is added to name
        // its root.
        if (strlen(r) == 2 && r[1] == ':') strcat(r, "\\");
        // Asking the process for its directory gives the resolved name: "C:\\A\\.." is stored as
        // "C:\\A". If the change fails, s_dirActual keeps its value and the old directory is
        // listed again.
        if (cambia_a(r)) directorio_proceso(s_dirActual, sizeof s_dirActual);
    }
    // Both lists own their names and are about to be filled again, so the old contents go first.
    vdir_libera_lista(&p->dirs);
    vdir_libera_lista(&p->fichs);
    // A root is exactly three characters, as in "C:\\"; this decides whether the list gets a ".."
    // row.
    p->esRaiz = strlen(s_dirActual) == 3 ? CIERTO : FALSO;
    const char *texto = p->itNombre != NULL ? dlg_GetTextoItem(p->itNombre) : NULL;
    if (texto == NULL) texto = "*.*";
    // Only what follows the last dot filters: "*.TXT" gives "TXT" and "*.*" gives "*". A text
    // without a dot is taken whole, and one ending in a dot becomes "*".
    const char *punto = strrchr(texto, '.');
    char ext[VELK_MAX_PATH];
    copia(ext, sizeof ext, punto != NULL ? punto + 1 : texto);
    cad_quita_blancos_finales(ext);
    if (ext[0] == '\0') copia(ext, sizeof ext, "*");
    vdir_lista_todo(s_dirActual, ext, &p->fichs, &p->dirs);
    // One row more than there are names when ".." is shown; dato_directorio counts the same way,
    // so both must change together.
    li_DefineLineas(p->itDirs, static_cast<int16_t>(p->dirs.numero + (p->esRaiz ? 0 : 1)), dato_directorio, NULL);
    li_DefineLineas(p->itFichs, static_cast<int16_t>(p->fichs.numero), dato_fichero, NULL);
    int unidad = isalpha(static_cast<unsigned char>(s_dirActual[0])) && s_dirActual[1] == ':'
                     ? toupper(static_cast<unsigned char>(s_dirActual[0])) - 'A' + 1
                     : 0;
    ASERTO_TEXTO(unidad > 0 && unidad <= 27, "unidad > 0 && unidad <= 27");
    // Follows from the directory really listed, so a drive that could not be entered does not
    // remain as the current one. A path without a letter gives 0 and leaves the old number.
    if (unidad > 0 && unidad <= 27) p->ud_act = static_cast<uint16_t>(unidad);
    plat_cursor_pon(antes);
    vuelve_directorio(previo);
}

// After a listing the user caused: the directory shown, both lists at their first cell.
static void tras_listar(qdlog q)
{
    muestra_directorio(q);
    li_TeclaNavegacion(s_pdsf->itDirs, 4);
    li_TeclaNavegacion(s_pdsf->itFichs, 4);
}

// The directory list's column title gets the drive letter.
static void pon_letra_titulo(void)
{
    qlista l = li_Lista(s_pdsf->itDirs);
    if (l == NULL || l->ncols < 1 || l->col[0].titulo == NULL) return;
    char t[LI_MAX_TEXTO + 1];
    copia(t, sizeof t, l->col[0].titulo);
    char *b = strchr(t, ' ');
    // The letter goes after the first blank of the title, or on its first character when there is
    // none: "Dir A:" with drive 3 becomes "Dir C:".
    char *sitio = b != NULL && b[1] != '\0' ? b + 1 : t;
    if (*sitio == '\0') return;
    *sitio = static_cast<char>('A' + s_pdsf->ud_act - 1);
    li_CambiaTituloColumna(s_pdsf->itDirs, 0, t);
}

/* ---------------------------------------------------------------- drive pop-up */

static void llena_unidades(qdlog q)
{
    pdsf_t *p = s_pdsf;
    dsc_libera_unidades(&p->tabla);
    dsc_lee_unidades(&p->tabla);
    qitem pop = dlg_GetItem(q, ID_UNIDAD);
    int n = p->tabla.numDiscos;
    // USHRT_MAX marks "current drive not found"; the pop-up then starts on its first row.
    uint16_t pos = USHRT_MAX;
    // At least one element is requested, so an empty drive table does not ask for a block of size
    // zero.
    char **textos = static_cast<char **>(mem_calloc(static_cast<size_t>(n > 0 ? n : 1), sizeof(char *)));
    for (int i = 0; i < n; i++) {
        char nombre[4], tipo[21], linea[32];
        dsc_nombre_unidad(&p->tabla.discos[i], nombre);
        dsc_texto_tipo_unidad(&p->tabla.discos[i], tipo, sizeof tipo);
        snprintf(linea, sizeof linea, "%s %s", nombre, tipo);
        // Rows are in the order of the table, which lets func_unidad use the selected row as an
        // index into it.
        textos[i] = cad_duplica(linea);
        if (p->tabla.discos[i].unidad + 1 == p->ud_act) pos = static_cast<uint16_t>(i);
    }
    ASERTO_TEXTO(pos != USHRT_MAX, "posUnidad != USHRT_MAX");
    ASERTO_TEXTO(n > static_cast<int>(pos) || pos == USHRT_MAX, "nLineas > (int)posUnidad");
    if (pop != NULL && n > 0)
        h_LlenaPopUp(q, pop, textos, static_cast<int16_t>(n), static_cast<int16_t>(pos == USHRT_MAX ? 0 : pos), 0, 20);
    // The texts were duplicated only to fill the pop-up, and are released here one by one before
    // the array that holds them.
    for (int i = 0; i < n; i++) cad_libera(textos[i]);
    mem_free(textos);
}

static int16_t func_unidad(qdlog q, qitem it, qevt)
{
    pdsf_t *p = s_pdsf;
    if (p == NULL) return 1;
    pop_CambioSeleccionItem(it);
    int16_t sel = pop_GetSeleccion(q, it->id);
    if (sel < 0 || sel >= p->tabla.numDiscos) return 1;
    uint16_t unidad = static_cast<uint16_t>(p->tabla.discos[sel].unidad + 1);
    // Choosing the drive already shown would only repeat the listing and lose the current rows, so
    // nothing happens.
    if (unidad == p->ud_act) return 1;
    char dir[VELK_MAX_PATH];
    char *d = dsc_directorio_unidad(unidad, dir, sizeof dir);
    ASERTO_TEXTO(d != NULL, "dir != NULL");
    if (d == NULL) return 1;
    p->ud_act = unidad;
    // Corrects ud_act again from the directory it ends in, which is why the title letter is set
    // after this call and not before.
    lista_directorio(dir);
    pon_letra_titulo();
    tras_listar(q);
    return 1;
}

/* ---------------------------------------------------------------- actions */

static void entra_directorio(qdlog q)
{
    pdsf_t *p = s_pdsf;
    int16_t lin = linea_actual(p->itDirs);
    // No row to enter: beep and list the same directory again, which picks up changes made on disk
    // meanwhile.
    if (lin < 0) {
        sonido_pitido(1);
        lista_directorio(NULL);
        tras_listar(q);
        return;
    }
    char nombre[VELK_MAX_PATH];
    copia(nombre, sizeof nombre, static_cast<const char *>(dato_directorio(ID_DIRECTORIOS, lin, 0)));
    char nueva[2 * VELK_MAX_PATH + 2];
    size_t n = strlen(s_dirActual);
    // A root already ends in a backslash: "C:\\" and "DATOS" join as "C:\\DATOS", while "C:\\A"
    // and "B" need one between them. Row \"..\" gives "C:\\A\\..", which the listing resolves.
    BOOL barra = n > 0 && s_dirActual[n - 1] == '\\';
    snprintf(nueva, sizeof nueva, "%s%s%s", s_dirActual, barra ? "" : "\\", nombre);
    // A longer path would be cut when it is copied for the listing, and the cut text could name
    // some other directory.
    if (strlen(nueva) >= VELK_MAX_PATH) {   // no such directory can be entered
        sonido_pitido(1);
        return;
    }
    lista_directorio(nueva);
    pon_letra_titulo();
    tras_listar(q);
}

static void dobleclic_directorio(qdlog q, qitem, int16_t, int16_t) { entra_directorio(q); }

// Accept (item 11, Enter, a double click in the file list) ends the run
// with 1 through this close check: with no files it enters the selected
// directory instead and the dialog goes on; without a current file it beeps.
static int16_t cierre(qdlog q, int16_t resultado)
{
    pdsf_t *p = s_pdsf;
    // Only a result of 1 is checked; a cancel and the ELIGE_NUEVO of func_nuevo close at once.
    if (p == NULL || resultado != 1) return 1;
    if (p->fichs.numero == 0) {
        entra_directorio(q);
        return 0;
    }
    if (linea_actual(p->itFichs) >= 0) {
        // Records the outcome for dlg_EligeFichero, which builds the path from the current row
        // only when it finds this value.
        p->resultado = ELIGE_FICHERO;
        return 1;
    }
    sonido_pitido(1);
    return 0;
}

// Ends with the same 1 as the accept button, so the double click goes through cierre as well.
static void dobleclic_fichero(qdlog, qitem, int16_t, int16_t) { dlg_TerminaDlog(1); }

static int16_t func_nuevo(qdlog, qitem, qevt)
{
    pdsf_t *p = s_pdsf;
    // The callback gets the caller's own buffer, already holding the current directory, and may
    // change it. If it returns 0 the dialog goes on, with ruta already written.
    copia(p->ruta, VELK_MAX_PATH, s_dirActual);
    if (p->funcNuevo != NULL && p->funcNuevo(p->ruta) == 0) return 1;
    p->resultado = ELIGE_NUEVO;
    dlg_TerminaDlog(ELIGE_NUEVO);   // not 1, which would run the accept button too
    return 1;
}

static int16_t func_borrar(qdlog q, qitem, qevt)
{
    pdsf_t *p = s_pdsf;
    int16_t lin = linea_actual(p->itFichs);
    // Nothing to delete in an empty list or without a current row, so it beeps and leaves the
    // dialog as it is.
    if (p->fichs.numero == 0 || lin < 0 || lin >= p->fichs.numero) {
        sonido_pitido(1);
        return 1;
    }
    char ruta[2 * VELK_MAX_PATH + 2];
    snprintf(ruta, sizeof ruta, "%s%s%s", s_dirActual,
             s_dirActual[0] != '\0' && s_dirActual[strlen(s_dirActual) - 1] == '\\' ? "" : "\\", p->fichs.lista[lin]);
    // a delete that fails is told and the dialog goes on
    if (vdir_existe_fichero(ruta) && vdir_remove(ruta) != 0) aviso_interno("#995#", CIERTO, ruta);
    // Listed again whether or not the file could be deleted, so the rows show what is on disk.
    lista_directorio(NULL);
    tras_listar(q);
    return 1;
}

static int16_t func_nombre(qdlog q, qitem, qevt)
{
    if (s_pdsf == NULL) return 1;
    // The listing reads its filter from the name field itself, so listing the same directory again
    // is enough to apply a new one.
    lista_directorio(NULL);
    tras_listar(q);
    return 1;
}

/* ---------------------------------------------------------------- keys */

static BOOL tiene_foco(qitem it)
{
    plat_hwnd_t f = plat_ventana_foco();
    // The focus may lie on a window inside the list's control, so descendants count as the list
    // too.
    return it != NULL && it->hWControl != NULL && f != NULL &&
           (f == it->hWControl || plat_ventana_es_descendiente(it->hWControl, f));
}

// Type-to-select: the next row whose name starts with c, wrapping once.
static void busca_inicial(qitem it, BOOL esDirs, char c)
{
    pdsf_t *p = s_pdsf;
    // The search skips the ".." row, which is reached with the '.' key instead; in a root that key
    // beeps.
    int16_t primera = esDirs && !p->esRaiz ? 1 : 0;
    qlista l = li_Lista(it);
    if (l == NULL) return;
    int16_t n = l->nlineas;
    if (esDirs && c == '.') {
        if (p->esRaiz) sonido_pitido(1);
        else if (linea_actual(it) != 0) li_SetCeldaActual(it, 0, 0);
        return;
    }
    int16_t actual = linea_actual(it);
    int16_t desde = static_cast<int16_t>(actual + 1);
    if (desde < primera || desde >= n) desde = primera;
    for (int16_t k = 0; k < n - primera; k++) {
        // With rows 1 to 4 to search and row 2 current, desde is 3 and the order is 3, 4, 1, 2.
        // The current row comes last, so repeated presses walk through the names with that
        // initial. An empty list does not enter the loop, which also avoids a division by zero.
        int16_t fila = static_cast<int16_t>(primera + (desde - primera + k) % (n - primera));
        const char *nombre = static_cast<const char *>(esDirs ? dato_directorio(it->id, fila, 0)
                                                               : dato_fichero(it->id, fila, 0));
        // Only the name is converted here; c must arrive in upper case, as func_teclas sends it.
        if (toupper(static_cast<unsigned char>(nombre[0])) != c) continue;
        if (fila != actual) li_SetCeldaActual(it, fila, 0);
        return;
    }
    sonido_pitido(1);
}

static int16_t func_teclas(qdlog q, qevt e)
{
    pdsf_t *p = s_pdsf;
    if (p == NULL || e->tipo != _EVT_KEYB || e->tecla == 0) return 1;
    BOOL enFichs = tiene_foco(p->itFichs), enDirs = tiene_foco(p->itDirs);
    if (!enFichs && !enDirs) return 1;
    // With one of the two lists focused, Tab goes straight to the other one. The 0 returned keeps
    // the dialog from handling the key as well.
    if (e->tecla == 9 && (e->codigo == 9 || e->codigo == 15)) {
        dlg_SetFoco(q, enFichs ? p->itDirs : p->itFichs, 0);
        return 0;
    }
    // Enter and Escape must reach the dialog, which ends through them; any other key with a list
    // focused is used up by the search, found or not.
    if (e->tecla == 9 || e->tecla == 13 || e->tecla == 27) return 1;
    busca_inicial(enFichs ? p->itFichs : p->itDirs, enDirs, static_cast<char>(toupper(e->tecla)));
    return 0;
}

/* ---------------------------------------------------------------- the logo */

static void dibuja_logo(qdlog, qitem it)
{
    if (s_pdsf != NULL && s_pdsf->logo != NULL) bmc_Dibuja(s_pdsf->logo, it->ritem.left, it->ritem.top);
}

/* ---------------------------------------------------------------- the dialog */

static void prepara(const char *filtro, int16_t tipo, int16_t idDialogo, int16_t idioma)
{
    // Loads the dialog and prepares its items in an order that matters: the name field gets its
    // text before the first listing, which filters by it, and the drives are filled after it, when
    // ud_act is known. A dialog that cannot be read leaves s_dlgArch NULL for the caller to test.
    pdsf_t *p = s_pdsf;
    s_dlgArch = res_LeeDialogo(ENTORNO_RECURSOS, idDialogo, idioma);
    ASERTO_TEXTO(s_dlgArch != NULL, "dlgArch != NULL");
    if (s_dlgArch == NULL) return;
    qdlog q = s_dlgArch;
    qitem logo = dlg_GetItem(q, ID_LOGO);
    if (logo != NULL) {
        // The logo is optional: if it has no levels or cannot be loaded, the item gets no drawing
        // function and the dialog works without it.
        if (bmc_NumNiveles(LOGO) > 0 && bmc_CreaMMN(LOGO, &p->logo)) {
            if (d_NCOLORES() < 3 && p->logo->numNiveles > 1) bmc_CambiaNivel(p->logo, 1);
            logo->datos = reinterpret_cast<void *>(dibuja_logo);
        }
        dlg_HabilitaItem(logo, FALSO);
    }
    p->itNombre = dlg_GetItem(q, ID_NOMBRE);
    p->itDir = dlg_GetItem(q, ID_DIRECTORIO);
    p->itFichs = dlg_GetItem(q, ID_FICHEROS);
    p->itDirs = dlg_GetItem(q, ID_DIRECTORIOS);
    dlg_SetFuncItem(p->itNombre, func_nombre);
    dlg_SetTextoItem(q, p->itNombre, filtro[0] != '\0' ? filtro : "*.*");
    char sis[VDIR_MAX_RUTA_SISTEMA];
    BOOL existe = s_dirActual[0] != '\0' && plat_ruta_sistema(s_dirActual, sis, sizeof sis) == 0 &&
                  plat_es_directorio(sis) == 1;
    // The remembered directory is used again only for the same filter and while it still exists;
    // otherwise the start is chosen anew.
    if (!s_hayFiltro || cad_cadenas_compara(filtro, s_filtro) != 0 || !existe) {
        if (getenv("VELKTEST") != NULL) copia(s_dirActual, sizeof s_dirActual, "\\SESIONES\\DATOS");
        else directorio_proceso(s_dirActual, sizeof s_dirActual);
    }
    copia(s_filtro, sizeof s_filtro, filtro);
    s_hayFiltro = CIERTO;
    li_SetFuncDobleClic(p->itFichs, dobleclic_fichero);
    li_SetFuncDobleClic(p->itDirs, dobleclic_directorio);
    // a directory that cannot be entered leaves the process's own
    char primero[VELK_MAX_PATH];
    // Passing the path instead of NULL makes the listing enter the directory and store its full
    // name, drive included.
    copia(primero, sizeof primero, s_dirActual);
    lista_directorio(primero);
    // Still no drive letter means that the directory could not be entered, so the process's own is
    // taken and listed.
    if (strlen(s_dirActual) < 2 || s_dirActual[1] != ':') {
        directorio_proceso(s_dirActual, sizeof s_dirActual);
        lista_directorio(NULL);
    }
    llena_unidades(q);
    dlg_SetFuncItem(dlg_GetItem(q, ID_UNIDAD), func_unidad);
    qitem nuevo = dlg_GetItem(q, ID_NUEVO), borrar = NULL;
    // Searched by hand because this item may be absent; the code below tests for NULL.
    for (qitem it = q->primerItem; it != NULL; it = it->siguiente)
        if (it->id == ID_BORRAR) borrar = it;
    dlg_SetFuncItem(nuevo, func_nuevo);
    // tipo decides which buttons show: 0 accept; 1 and 3 accept and new; 2 new; 4 accept and
    // delete; 5 all three; 6 new and delete; 7 delete.
    if (tipo == 0 || tipo == 4 || tipo == 7) dlg_VisibilidadItem(nuevo, FALSO);
    if (tipo == 2 || tipo == 6 || tipo == 7) dlg_VisibilidadItem(dlg_GetItem(q, ID_ACEPTAR), FALSO);
    if (borrar != NULL) {
        dlg_SetFuncItem(borrar, func_borrar);
        if (tipo < 4) dlg_VisibilidadItem(borrar, FALSO);
        else if (tipo == 4 && nuevo != NULL) {
            // For tipo 4 the new button is hidden and delete takes its place; its window has to be
            // moved after the rectangle changes.
            borrar->ritem = nuevo->ritem;
            dlg_MueveVentanaItem(borrar);
        }
    }
    dlg_SetFuncDlog(q, func_teclas);
}

int16_t dlg_EligeFichero(const char *filtro, char *ruta, int16_t tipo, int16_t flags, int16_t idDialogo,
                         elige_func_nuevo_t funcNuevo, int16_t idioma)
{
    if (filtro == NULL) return ELIGE_CANCELADO;
    ASERTO_PUNTERO(ruta);
    if (ruta == NULL) return ELIGE_CANCELADO;
    char previo[VDIR_MAX_RUTA_SISTEMA];
    // Without a directory to go back to the dialog is not opened; nothing has been allocated yet.
    if (!guarda_directorio(previo, sizeof previo)) return ELIGE_CANCELADO;
    pdsf_t datos = {};
    // Kept so that a file dialog opened from inside another one gives the outer its state back.
    pdsf_t *anterior = s_pdsf;
    s_pdsf = &datos;
    datos.funcNuevo = funcNuevo;
    datos.ruta = ruta;
    prepara(filtro, tipo, idDialogo, idioma);
    qdlog q = s_dlgArch;
    if (q != NULL) {
        if (datos.itNombre != NULL) {
            // With the flag the name field stays visible but cannot be edited; without it the
            // field and the item before it are hidden.
            if (flags & ELIGE_NOMBRE_DESHABILITADO) {
                dlg_HabilitaItem(datos.itNombre, FALSO);
            } else {
                dlg_VisibilidadItem(datos.itNombre, FALSO);
                if (datos.itNombre->anterior != NULL) dlg_VisibilidadItem(datos.itNombre->anterior, FALSO);
            }
        }
        // Repeats only when a file was chosen but the path check refuses its full path: the same
        // dialog runs again in the same directory. A cancel or ELIGE_NUEVO leaves at once.
        while (true) {
            muestra_directorio(q);
            pon_letra_titulo();
            q->itemFoco = datos.itFichs;
            datos.resultado = ELIGE_CANCELADO;
            // Covers a run that ended in 0 after cierre or func_nuevo had already set another
            // result.
            if (dlg_EjecutaDlogFunc(q, cierre) == 0) datos.resultado = ELIGE_CANCELADO;
            if (datos.resultado != ELIGE_FICHERO) break;
            char dir[VELK_MAX_PATH];
            copia(dir, sizeof dir, s_dirActual);
            // "C:\\" is cut to "C:" because the join below adds a backslash; "C:\\" and "A.TXT"
            // give "C:\\A.TXT".
            if (strlen(dir) == 3 && dir[2] == '\\') dir[2] = '\0';
            int16_t lin = linea_actual(datos.itFichs);
            const char *nombre = lin >= 0 && lin < datos.fichs.numero ? datos.fichs.lista[lin] : "";
            char completa[2 * VELK_MAX_PATH + 2];
            snprintf(completa, sizeof completa, "%s%c%s", dir, '\\', nombre);
            // the path check refuses a path that does not fit ruta
            if (vdir_ruta_valida(completa, 1)) {
                copia(ruta, VELK_MAX_PATH, completa);
                break;
            }
        }
    }
    if (!(flags & ELIGE_SIN_RESTAURAR)) vuelve_directorio(previo);
    vdir_libera_lista(&datos.dirs);
    vdir_libera_lista(&datos.fichs);
    dsc_libera_unidades(&datos.tabla);
    if (q != NULL) {
        qitem logo = dlg_GetItem(q, ID_LOGO);
        // This datos holds a function, not data, and is cleared before the dialog is released.
        if (logo != NULL) logo->datos = NULL;
    }
    dlg_LiberaDlog(q);
    // Released after the dialog, whose logo item draws from it.
    if (datos.logo != NULL) bmc_LiberaMMN(datos.logo);
    s_dlgArch = NULL;
    s_pdsf = anterior;
    return datos.resultado;
}

// Returns 1 for a valid path whose drive letter, if it has one, is in the drive table. A path
// without a letter passes with the first check alone.
int16_t dlg_RutaConUnidad(const char *ruta)
{
    if (!vdir_ruta_valida(ruta, 1)) return 0;
    if (isalpha(static_cast<unsigned char>(ruta[0])) && ruta[1] == ':') {
        dsc_tabla_unidades_t tabla = {};
        dsc_lee_unidades(&tabla);
        // The drive is looked up as letter and colon, "C:" for "C:\\DATOS", and the same text goes
        // into the warning.
        char letra[3] = {ruta[0], ':', '\0'};
        uint16_t pos = dsc_busca_letra(&tabla, letra);
        dsc_libera_unidades(&tabla);
        if (pos == USHRT_MAX) {
            aviso_interno("#1390#", CIERTO, letra);
            return 0;
        }
    }
    return 1;
}

/* ---------------------------------------------------------------- directory list item */

static vdir_lista_ficheros_t s_directorios = {};
// Kept from the last listing so that a double click can list the new directory with the same
// value.
static char s_extra[MAX_EXTRA + 1] = "";
// Counts rows, not names: the ".." row is included when there is one.
static int16_t s_numDirectorios = 0;
static BOOL s_conPadre = FALSO;

static void *dato_itd(int16_t, int16_t fil, int16_t)
{
    ASERTO_TEXTO(fil < s_numDirectorios, "fil < (short)numDirectorios");
    int32_t k = s_conPadre ? fil - 1 : fil;
    if (s_conPadre && fil == 0) copia(s_celda, sizeof s_celda, "..");
    else if (k < 0 || k >= s_directorios.numero) copia(s_celda, sizeof s_celda, "");
    else copia(s_celda, sizeof s_celda, s_directorios.lista[k]);
    return s_celda;
}

static void dobleclic_itd(qdlog q, qitem it, int16_t lin, int16_t) { itd_EligeDirectorio(q, it, lin); }

void itd_ListaDirectorios(qitem it, const char *extra, const char *dir)
{
    ASERTO_PUNTERO(it);
    ASERTO_PUNTERO(dir);
    if (it == NULL || dir == NULL) return;
    ASERTO_TEXTO(it->tipo == _ListaItem, "it->tipo == _ListaItem");
    // The module holds one directory list at a time, so the previous one must be freed first;
    // itd_RellenaDirectorios does both steps.
    ASERTO_TEXTO(s_directorios.numero == 0 && s_directorios.lista == NULL,
                 "directorios->numero == 0 && directorios->lista == NULL");
    if (it->tipo != _ListaItem) return;
    vdir_libera_lista(&s_directorios);
    char d[VELK_MAX_PATH];
    copia(d, sizeof d, dir);
    size_t n = strlen(d);
    // "C:\\DATOS\\" loses its last separator, but "C:\\" keeps it, since without it the text would
    // no longer name the root. n is corrected as well, because the test for the ".." row uses it.
    if (n > 3 && (d[n - 1] == '\\' || d[n - 1] == '/')) d[--n] = '\0';
    vdir_lista_directorios(d, "*", &s_directorios);
    // The directory is stored with its names: itd_EligeDirectorio builds the next path from it and
    // itd_DirectorioActual returns it.
    copia(s_directorios.directorio, sizeof s_directorios.directorio, d);
    copia(s_extra, sizeof s_extra, extra);
    s_conPadre = n > 3 ? CIERTO : FALSO;
    s_numDirectorios = static_cast<int16_t>(s_directorios.numero + (s_conPadre ? 1 : 0));
    li_DefineLineas(it, s_numDirectorios, dato_itd, NULL);
    li_SetFuncDobleClic(it, dobleclic_itd);
}

void itd_LiberaDirectorios(void)
{
    vdir_libera_lista(&s_directorios);
    // Clears the stored directory along with the names, so whoever needs it must copy it before
    // this call.
    s_directorios = vdir_lista_ficheros_t{};
    s_numDirectorios = 0;
}

void itd_RellenaDirectorios(qdlog q, qitem it, const char *extra, const char *dir)
{
    char e[MAX_EXTRA + 1], d[VELK_MAX_PATH];
    // Copied before the release, because the arguments may point into module state:
    // itd_EligeDirectorio passes s_extra itself, which the new listing writes.
    copia(e, sizeof e, extra);
    copia(d, sizeof d, dir);
    itd_LiberaDirectorios();
    itd_ListaDirectorios(it, e, d);
    // The current cell is moved only if q is the running dialog; a list filled while its dialog is
    // being prepared is left alone.
    if (q != NULL && q == dlg_GetDlogPtr()) li_TeclaNavegacion(it, 4);
}

void itd_EligeDirectorio(qdlog q, qitem it, int16_t fila)
{
    char actual[VELK_MAX_PATH];
    copia(actual, sizeof actual, s_directorios.directorio);
    char nueva[2 * VELK_MAX_PATH + 2];
    if (strlen(actual) > 3 && fila == 0) {
        char *b = strrchr(actual, '\\');
        if (b != NULL) {
            // From "C:\\A\\B" the last backslash is cut away and leaves "C:\\A"; from "C:\\A" it
            // is at position 2 and must stay, giving "C:\\".
            if (b - actual <= 2) b[1] = '\0';   // up to the root: "X:\"
            else *b = '\0';
        }
        copia(nueva, sizeof nueva, actual);
    } else {
        int32_t k = s_conPadre ? fila - 1 : fila;
        // A row without a directory behind it changes nothing.
        if (k < 0 || k >= s_directorios.numero) return;
        size_t n = strlen(actual);
        snprintf(nueva, sizeof nueva, "%s%s%s", actual, n > 0 && actual[n - 1] == '\\' ? "" : "\\",
                 s_directorios.lista[k]);
    }
    // Too long to be stored whole, so the list stays as it is instead of showing a cut path.
    if (strlen(nueva) >= VELK_MAX_PATH) return;
    itd_RellenaDirectorios(q, it, s_extra, nueva);
}

void itd_DirectorioActual(char *buffer)
{
    ASERTO_PUNTERO(buffer);
    // The caller's buffer must hold VELK_MAX_PATH characters; it gets an empty text after
    // itd_LiberaDirectorios.
    if (buffer != NULL) copia(buffer, VELK_MAX_PATH, s_directorios.directorio);
}

/* ---------------------------------------------------------------- tests */

const char *elige_DirectorioActual(void) { return s_dirActual; }

void elige_Reinicia(void)
{
    s_dirActual[0] = '\0';
    s_filtro[0] = '\0';
    s_hayFiltro = FALSO;
    // The pointers are only dropped, not released, so this must not be called while a file dialog
    // is open.
    s_dlgArch = NULL;
    s_pdsf = NULL;
    itd_LiberaDirectorios();
}
