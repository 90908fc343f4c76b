// dlgimpr.cpp - the output choice and the printer set-up dialog.
#define MODULO_FUENTE "dlgimpr (DIALOGOS)"

#include "dlgimpr.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bucledlg.h"
#include "dlginfo.h"
#include "herram.h"
#include "plat_edicion.h"
#include "plat_fichero.h"
#include "plat_impresora.h"
#include "plat_pantalla.h"
#include "popupitm.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "zonas.h"

/* ---------------------------------------------------------------- module state */

// the output choice
static vimpr_lista_t *lista_impresoras = NULL;
// Index into lista_impresoras->lista, or -1 while that list is empty. It holds only until the list
// is read again.
static int16_t m_lista_impresoras_numero = -1;
// These two are opposites and are set together, by im_SeleccionaSalida before the dialog and by
// the pon_modo functions while it runs.
static BOOL m_sel_fichero = FALSO, m_imprimir = FALSO;
// In the printer-only dialog: no printer is left even after the set-up, so im_SeleccionaSalida
// gives up with NULL.
static BOOL m_sinImpresoras = FALSO;
// Set by aplica_directorio and used up by fin_salida, which refuses one accept for it.
static BOOL m_errorRuta = FALSO;
// Held without its trailing separator; the code that builds a full path puts a backslash between
// folder and name.
static char m_directorio[DGI_MAX_RUTA];
static char m_nombreFichero[DGI_MAX_RUTA];

// the printer set-up
static vimpr_lista_t m_listaImpresoras = {0, 0, NULL};
// Index into m_listaImpresoras of the printer whose margins the set-up dialog shows and edits.
static uint16_t m_impSelec = 0;

static dlg_func_t s_observador = NULL;

void dgi_PonObservador(dlg_func_t func) { s_observador = func; }

// The calls that load these groups pass the lengths 4 and 5 as plain numbers, so a text added here
// needs the count changed there too.
static const uint16_t s_textosSalida[] = {934, 935, 1043, 1044};
static const uint16_t s_textosConfigura[] = {1036, 1037, 1038, 1039, 1374};

// Only the presence of the variable counts, not its value.
static BOOL en_test(void) { return getenv("VELKTEST") != NULL; }

// The destination must hold DGI_MAX_RUTA bytes. Longer text is cut without notice, so callers that
// must refuse it test the length first.
static void copia(char *dest, const char *org)
{
    snprintf(dest, DGI_MAX_RUTA, "%s", org != NULL ? org : "");
}

static BOOL es_directorio(const char *ruta)
{
    char sis[VDIR_MAX_RUTA_SISTEMA];
    vdir_ruta_sistema(ruta, sis, sizeof sis);
    // An empty system path means there is nothing to look up and counts as no folder.
    return sis[0] != '\0' && plat_es_directorio(sis);
}

static void muestra(qdlog qdlog, int16_t desde, int16_t hasta, BOOL mostrar)
{
    dlg_MuestraItems(qdlog, desde, hasta, mostrar);
}

// The printers' names into a pop-up, the entry `seleccion` chosen.
static void llena_popup(qdlog qdlog, int16_t id, const vimpr_lista_t *lista, int16_t seleccion)
{
    // With no printers the pop-up keeps whatever it held.
    if (lista == NULL || lista->numero == 0) return;
    // Only the array of pointers is made here; the names still belong to the list, and the array
    // is freed as soon as the pop-up is filled.
    const char **nombres = static_cast<const char **>(mem_calloc(lista->numero, sizeof(char *)));
    for (uint16_t i = 0; i < lista->numero; i++) nombres[i] = lista->lista[i].nombre;
    h_LlenaPopUp(qdlog, dlg_GetItem(qdlog, id), nombres, static_cast<int16_t>(lista->numero),
                 seleccion < 0 ? 0 : seleccion, 20, 8);
    mem_free(nombres);
}

// The contents are replaced inside the same list structure, which im_SeleccionaSalida allocated
// and frees. The choice goes back to the default printer, since the old index may mean another one
// now.
static void relee_lista(void)
{
    vimpr_libera_lista(lista_impresoras);
    vimpr_lee_lista(lista_impresoras);
    m_lista_impresoras_numero = lista_impresoras->numero > 0 ? static_cast<int16_t>(lista_impresoras->predeterminada) : -1;
}

// The observer's result becomes the dialog's; without an observer the event goes on with 1.
static int16_t evento(qdlog qdlog, qevt qevt)
{
    if (s_observador != NULL) return s_observador(qdlog, qevt);
    return 1;
}

/* ---------------------------------------------------------------- the output choice: 1117 */

static void pon_modo_fichero(qdlog qdlog)
{
    // Items 5 to 7 belong to the file output and item 10 is the printers' pop-up, so one group is
    // hidden whenever the other is shown.
    dlg_MarcaRadioId(qdlog, 4);
    m_imprimir = FALSO;
    m_sel_fichero = CIERTO;
    muestra(qdlog, 5, 7, CIERTO);
    dlg_OcultaItem(qdlog, dlg_GetItem(qdlog, 10));
}

static void pon_modo_impresora(qdlog qdlog)
{
    dlg_MarcaRadioId(qdlog, 3);
    m_imprimir = CIERTO;
    m_sel_fichero = FALSO;
    muestra(qdlog, 5, 7, FALSO);
    // Filled at each switch, because the list may have been read again since the pop-up was last
    // shown.
    llena_popup(qdlog, 10, lista_impresoras, m_lista_impresoras_numero);
    dlg_MuestraItem(qdlog, dlg_GetItem(qdlog, 10));
}

// After the set-up: the list read again, the mode by what is left.
static void tras_configurar(qdlog qdlog)
{
    // The set-up works on its own list, m_listaImpresoras, so its changes reach this dialog only
    // through relee_lista.
    dgi_ConfiguraImpresoras();
    relee_lista();
    if (lista_impresoras->numero == 0) {
        pon_modo_fichero(qdlog);
        m_sinImpresoras = FALSO;
    } else {
        pon_modo_impresora(qdlog);
    }
}

// The folder typed: taken when valid and existing, or created after the
// question; an invalid one refuses the next accept once.
static void aplica_directorio(qdlog qdlog, qitem qitem)
{
    char texto[DGI_MAX_RUTA];
    const char *t = dlg_GetTextoItem(qitem);
    if (t == NULL || strlen(t) >= DGI_MAX_RUTA) {
        // The field is put back to the old folder, so without this flag an accept that follows at
        // once would go on with a folder the user did not type.
        m_errorRuta = CIERTO;   // longer than a folder can be: refused
        dlg_SetTextoItem(qdlog, qitem, m_directorio);
        return;
    }
    copia(texto, t);
    cad_quita_blancos_finales(texto);
    size_t n = strlen(texto);
    // One separator is dropped, so "C:\DATOS\" becomes "C:\DATOS"; n follows the cut because the
    // tests below use it.
    if (n > 0 && (texto[n - 1] == '\\' || texto[n - 1] == '/')) texto[--n] = '\0';
    char prueba[DGI_MAX_RUTA + 2];
    // The closing separator makes the check read the last part as a folder and not as a file name.
    // The buffer has two spare bytes, so the length test sees the whole text.
    snprintf(prueba, sizeof prueba, "%s\\", texto);
    if (n == 0 || strlen(prueba) >= DGI_MAX_RUTA || !vdir_analiza_ruta(prueba, NULL, NULL, NULL, NULL, CIERTO)) {
        m_errorRuta = CIERTO;
    } else if (es_directorio(texto)) {
        copia(m_directorio, texto);
    } else if (di_DlogSiNoEntorno(msg_texto_grupo(2, MODULO_FUENTE, __LINE__), texto)) {
        char fichero[2 * DGI_MAX_RUTA + 2];
        // vdir_crea_ruta is given the path of a file, so a name is joined to the folder; X serves
        // when there is none yet.
        snprintf(fichero, sizeof fichero, "%s\\%s", texto, m_nombreFichero[0] != '\0' ? m_nombreFichero : "X");
        if (vdir_crea_ruta(fichero, CIERTO)) copia(m_directorio, texto);
        else m_errorRuta = CIERTO;
    }
    // The field ends up showing the folder in force. If the user answers no to creating one, the
    // typed text is dropped without setting m_errorRuta.
    dlg_SetTextoItem(qdlog, qitem, m_directorio);
}

static void aplica_nombre(qdlog qdlog, qitem qitem)
{
    const char *t = dlg_GetTextoItem(qitem);
    BOOL bien = t != NULL && strlen(t) < DGI_MAX_RUTA;   // the name can hold no more
    if (bien) {
        char base[DGI_MAX_RUTA];
        copia(base, t);
        // The check covers what stands before the last dot: of "LISTA.V1.TXT" it sees "LISTA.V1".
        // The name is stored whole, from t.
        char *punto = strrchr(base, '.');
        if (punto != NULL) *punto = '\0';
        bien = vdir_nombre_base_valido(base);
    }
    if (bien) copia(m_nombreFichero, t);
    else di_DlogErrorEntorno(msg_texto_grupo(0, MODULO_FUENTE, __LINE__), 0, t != NULL ? t : "");
    // After a refusal this brings the last valid name back into the field.
    dlg_SetTextoItem(qdlog, qitem, m_nombreFichero);
}

static int16_t item_salida(qdlog qdlog, qitem qitem, qevt)
{
    switch (qitem->id) {
    case 2: tras_configurar(qdlog); break;
    case 3:
        // Choosing the printer with none installed opens the set-up, and tras_configurar returns
        // to file mode if there is still none.
        if (lista_impresoras->numero > 0) {
            relee_lista();
            pon_modo_impresora(qdlog);
        } else {
            tras_configurar(qdlog);
        }
        break;
    case 4: pon_modo_fichero(qdlog); break;
    case 6: aplica_directorio(qdlog, qitem); break;
    case 7: aplica_nombre(qdlog, qitem); break;
    // The pop-up was filled in list order, so its selection is also the index into the list.
    case 10: m_lista_impresoras_numero = pop_GetSeleccion(qdlog, 10); break;
    default: break;
    }
    return 1;
}

// Decides whether the dialog may close: 1 lets it, 0 keeps it open. Cancelling is let through
// before any check.
static int16_t fin_salida(qdlog qdlog, int16_t resultado)
{
    if (resultado <= 0) return 1;
    if (m_errorRuta) {
        m_errorRuta = FALSO;
        return 0;
    }
    if (m_imprimir) {
        if (lista_impresoras->numero > 0) return 1;
        di_DlogErrorEntorno(msg_texto_grupo(3, MODULO_FUENTE, __LINE__), 0);
        return 0;
    }
    // the name field as it stands, also when it was not committed
    qitem nombre = dlg_GetItem(qdlog, 7);
    const char *t = nombre != NULL ? dlg_GetTextoItem(nombre) : NULL;
    if (t != NULL && strcmp(t, m_nombreFichero) != 0) {
        aplica_nombre(qdlog, nombre);
        if (strcmp(dlg_GetTextoItem(nombre), m_nombreFichero) != 0) return 0;
    }
    // Trimmed before the path is built, so that the tests here and the opening in
    // im_SeleccionaSalida use the same name.
    cad_quita_blancos_finales(m_nombreFichero);
    // Room for both parts in full, so that a path that is too long is refused by its length and
    // not cut to one that looks valid.
    char ruta[2 * DGI_MAX_RUTA + 2];
    snprintf(ruta, sizeof ruta, "%s\\%s", m_directorio, m_nombreFichero);
    if (strlen(ruta) >= DGI_MAX_RUTA || m_nombreFichero[0] == '\0' ||
        !vdir_analiza_ruta(ruta, NULL, NULL, NULL, NULL, CIERTO))
        return 0;
    // The file is opened for writing and loses its contents, hence the question. An existing file
    // also proves its folder exists, so the step below is not needed on this way out.
    if (vdir_existe_fichero(ruta))
        return di_DlogSiNoEntorno(msg_texto_grupo(1, MODULO_FUENTE, __LINE__), m_nombreFichero, m_directorio) ? 1 : 0;
    // a folder that is not there yet (a default path) is made, so that the
    // file can be opened; one that cannot be made keeps the dialog open
    if (m_directorio[0] != '\0' && !es_directorio(m_directorio) && !vdir_crea_ruta(ruta, CIERTO)) return 0;
    return 1;
}

// Takes the place of evento under VELKTEST: the first event is shown to the observer, whose answer
// is ignored, and the dialog is then ended in file mode without a user.
static int16_t evento_test(qdlog qdlog, qevt qevt)
{
    evento(qdlog, qevt);
    pon_modo_fichero(qdlog);
    if (!dlg_TerminaDlog(1)) dlg_TerminaDlog(0);   // a file that cannot be taken: cancelled, not asked again
    return 0;
}

static void prepara_1117(qdlog qdlog)
{
    // All items share one callback, which tells them apart by id.
    for (qitem it = qdlog->primerItem; it != NULL; it = it->siguiente) it->func = item_salida;
    qitem nombre = dlg_GetItem(qdlog, 7);
    // The limit leaves room for the closing zero. It holds for typing; aplica_nombre still tests
    // the length of what it reads.
    if (nombre != NULL && nombre->hWControl != NULL)
        plat_mensaje_envia(nombre->hWControl, PLAT_EM_LIMITTEXT, DGI_MAX_RUTA - 1, 0);
    dlg_SetTextoItem(qdlog, dlg_GetItem(qdlog, 6), m_directorio);
    dlg_SetTextoItem(qdlog, nombre, m_nombreFichero);
    dlg_OcultaItem(qdlog, dlg_GetItem(qdlog, 8));
    // The mode was chosen by im_SeleccionaSalida before this call; here the radio buttons and the
    // visible items are brought in line with it.
    if (m_sel_fichero) {
        pon_modo_fichero(qdlog);
    } else {
        pon_modo_impresora(qdlog);
    }
    dlg_SetFuncDlog(qdlog, en_test() ? evento_test : evento);
}

/* ---------------------------------------------------------------- printer only: 1118 */

static int16_t item_solo(qdlog qdlog, qitem qitem, qevt)
{
    if (qitem->id == 2) {
        dgi_ConfiguraImpresoras();
        relee_lista();
        if (lista_impresoras->numero == 0) {
            // Set before the dialog is ended, so that im_SeleccionaSalida can tell that no printer
            // is left.
            m_sinImpresoras = CIERTO;
            dlg_TerminaDlog(0);
        } else {
            llena_popup(qdlog, 6, lista_impresoras, m_lista_impresoras_numero);
        }
    } else if (qitem->id == 6) {
        m_lista_impresoras_numero = pop_GetSeleccion(qdlog, 6);
    }
    return 1;
}

// May open the set-up dialog before this one has run. The caller must look at m_sinImpresoras
// afterwards and not run the dialog when it is set.
static void prepara_1118(qdlog qdlog)
{
    for (qitem it = qdlog->primerItem; it != NULL; it = it->siguiente) it->func = item_solo;
    dlg_OcultaItem(qdlog, dlg_GetItem(qdlog, 4));
    if (lista_impresoras->numero == 0) {
        dgi_ConfiguraImpresoras();
        relee_lista();
        if (lista_impresoras->numero == 0) m_sinImpresoras = CIERTO;
    }
    if (lista_impresoras->numero > 0) llena_popup(qdlog, 6, lista_impresoras, m_lista_impresoras_numero);
    dlg_SetFuncDlog(qdlog, evento);
}

/* ---------------------------------------------------------------- the choice */

// Drive and folder of a path (one trailing separator dropped), and its name.
static void separa_ruta(char *nomFichDef)
{
    // Both start empty, so a NULL default leaves no folder and no name.
    m_directorio[0] = m_nombreFichero[0] = '\0';
    if (nomFichDef == NULL) return;
    // Trims the caller's own buffer, which must therefore be writable.
    cad_quita_blancos_finales(nomFichDef);
    const char *barra = strrchr(nomFichDef, '\\');
    const char *otra = strrchr(nomFichDef, '/');
    // With both kinds of separator in the path, the one further right ends the folder.
    if (otra != NULL && (barra == NULL || otra > barra)) barra = otra;
    // A drive without a separator still counts as a folder: "C:LISTA.TXT" gives "C:" and
    // "LISTA.TXT".
    if (barra == NULL && nomFichDef[0] != '\0' && nomFichDef[1] == ':') barra = nomFichDef + 1;
    if (barra == NULL) {
        copia(m_nombreFichero, nomFichDef);
        return;
    }
    // For "C:\DATOS\LISTA.TXT" the separator is at index 8, so n is 9; "C:\DATOS\" is copied and
    // then cut to "C:\DATOS".
    size_t n = static_cast<size_t>(barra - nomFichDef) + 1;   // with the separator
    if (n >= DGI_MAX_RUTA) n = DGI_MAX_RUTA - 1;
    memcpy(m_directorio, nomFichDef, n);
    m_directorio[n] = '\0';
    if (n > 0 && (m_directorio[n - 1] == '\\' || m_directorio[n - 1] == '/')) m_directorio[n - 1] = '\0';
    copia(m_nombreFichero, barra + 1);
}

// Returns a record the caller owns, with file NULL for a printer and hdc NULL for a file, or NULL
// when the dialog is cancelled or cannot be read, or no printer can be used. datosImpr may be
// NULL.
vimpr_salida_t *im_SeleccionaSalida(vimpr_datos_t *datosImpr, BOOL soloImpresora, char *nomFichDef)
{
    if (soloImpresora) ASERTO(nomFichDef == NULL);
    else ASERTO_PUNTERO(nomFichDef);
    // Paired with msg_fin_textos at the end; a return put in between would leave the text group on
    // the stack and the list allocated.
    msg_inic_textos_entorno(4, s_textosSalida);
    separa_ruta(soloImpresora ? NULL : nomFichDef);
    m_sinImpresoras = m_errorRuta = FALSO;
    lista_impresoras = static_cast<vimpr_lista_t *>(mem_calloc(1, sizeof(vimpr_lista_t)));
    vimpr_lee_lista(lista_impresoras);
    m_lista_impresoras_numero = lista_impresoras->numero > 0 ? static_cast<int16_t>(lista_impresoras->predeterminada) : -1;

    int16_t r = 0;
    qdlog qdlog = NULL;
    if (!soloImpresora) {
        // Printing is the first choice when there is a printer, except under VELKTEST, where a
        // file is always taken.
        if (lista_impresoras->numero > 0 && !en_test()) {
            m_imprimir = CIERTO;
            m_sel_fichero = FALSO;
        } else {
            m_imprimir = FALSO;
            m_sel_fichero = CIERTO;
        }
        qdlog = res_LeeDialogo(ENTORNO_RECURSOS, DGI_DLG_SALIDA, -2);
        if (qdlog != NULL) {
            prepara_1117(qdlog);
            r = dlg_EjecutaDlogFunc(qdlog, fin_salida);
        }
    } else {
        m_imprimir = CIERTO;
        m_sel_fichero = FALSO;
        qdlog = res_LeeDialogo(ENTORNO_RECURSOS, DGI_DLG_SOLO_IMPRESORA, -2);
        if (qdlog != NULL) {
            prepara_1118(qdlog);
            if (!m_sinImpresoras) r = dlg_EjecutaDlog(qdlog);
            // Tested a second time because item_solo can set the flag while the dialog is running.
            if (m_sinImpresoras) r = 0;
        }
    }

    vimpr_salida_t *salida = NULL;
    if (r > 0) {
        if (m_imprimir) {
            ASERTO(m_lista_impresoras_numero >= 0 && m_lista_impresoras_numero < lista_impresoras->numero);
            plat_imp_t *hdc = vimpr_hdc_actual();
            if (hdc != NULL && m_lista_impresoras_numero >= 0 && m_lista_impresoras_numero < lista_impresoras->numero) {
                salida = static_cast<vimpr_salida_t *>(mem_calloc(1, sizeof(vimpr_salida_t)));
                salida->file = NULL;
                salida->hdc = hdc;
                // Copied by value, since the list it comes from is freed below.
                if (datosImpr != NULL) *datosImpr = lista_impresoras->lista[m_lista_impresoras_numero].datos;
            } else if (hdc != NULL) {
                // The context was obtained before the index was found unusable, so it is given
                // back here.
                vimpr_libera_hdc(hdc);
            }
        } else {
            ASERTO(m_sel_fichero);
            char ruta[2 * DGI_MAX_RUTA + 2];
            // Joined just as in fin_salida, which has already checked the length and the form of
            // this path and made its folder if needed.
            snprintf(ruta, sizeof ruta, "%s\\%s", m_directorio, m_nombreFichero);
            salida = static_cast<vimpr_salida_t *>(mem_calloc(1, sizeof(vimpr_salida_t)));
            salida->file = lc_fopen(ruta, "w", MODULO_FUENTE, __LINE__);
            salida->hdc = NULL;
            if (datosImpr != NULL) vimpr_datos_defecto(datosImpr);
        }
    }
    // This releases what the list holds; the structure itself is freed separately after it.
    vimpr_libera_lista(lista_impresoras);
    mem_free(lista_impresoras);
    lista_impresoras = NULL;
    dlg_LiberaDlog(qdlog);
    msg_fin_textos();
    return salida;
}

/* ---------------------------------------------------------------- printer set-up: 336 */

static void muestra_margenes(qdlog qdlog)
{
    if (m_listaImpresoras.numero == 0) return;
    const vimpr_datos_t &d = m_listaImpresoras.lista[m_impSelec].datos;
    h_SetValorItem(qdlog, dlg_GetItem(qdlog, 2), d.margenIzq, 0);
    h_SetValorItem(qdlog, dlg_GetItem(qdlog, 3), d.margenDer, 0);
    h_SetValorItem(qdlog, dlg_GetItem(qdlog, 4), d.margenSup, 0);
    h_SetValorItem(qdlog, dlg_GetItem(qdlog, 5), d.margenInf, 0);
}

// Moves m_impSelec to the current printer, so it has to run before muestra_margenes. When the
// current printer is not in the list, items 8 and 9 are hidden and the index stays.
static void muestra_impresora(qdlog qdlog)
{
    if (vimpr_busca_actual(&m_listaImpresoras)) {
        m_impSelec = m_listaImpresoras.predeterminada;
        dlg_SetTextoItem(qdlog, dlg_GetItem(qdlog, 9), m_listaImpresoras.lista[m_impSelec].nombre);
        muestra(qdlog, 8, 9, CIERTO);
    } else {
        muestra(qdlog, 8, 9, FALSO);
    }
}

static void aplica_margen(qdlog qdlog, qitem qitem)
{
    ASERTO(m_impSelec < m_listaImpresoras.numero);
    if (m_impSelec >= m_listaImpresoras.numero) return;
    vimpr_datos_t &d = m_listaImpresoras.lista[m_impSelec].datos;
    uint16_t *campo = NULL;
    // A double, so that the limit can be negative: with 80 columns and a right margin of 90 the
    // left one would get -10, and the new value is then not read at all.
    double max = 0;
    switch (qitem->id) {
    // Each margin may take what the opposite one leaves: 80 columns with a right margin of 10
    // allow up to 70 on the left. That fills the line exactly, which fin_configura still refuses
    // on accept.
    case 2: campo = &d.margenIzq; max = static_cast<double>(d.colsLinea) - d.margenDer; break;
    case 3: campo = &d.margenDer; max = static_cast<double>(d.colsLinea) - d.margenIzq; break;
    case 4: campo = &d.margenSup; max = static_cast<double>(d.lineasPag) - d.margenInf; break;
    case 5: campo = &d.margenInf; max = static_cast<double>(d.lineasPag) - d.margenSup; break;
    default: return;
    }
    double v = 0;
    if (max >= 0 && h_LeeValorItem(qitem, 0, max, &v)) *campo = static_cast<uint16_t>(v);
    // Written back in any case, so a refused entry gives way to the stored margin.
    h_SetValorItem(qdlog, qitem, *campo, 0);
}

static int16_t item_configura(qdlog qdlog, qitem qitem, qevt)
{
    switch (qitem->id) {
    case 2: case 3: case 4: case 5: aplica_margen(qdlog, qitem); break;
    case 12: {
        plat_imp_modo_t *modo = vimpr_devmode();
        plat_imp_nombres_t *nombres = vimpr_devnames();
        // the dialog frees what it is given when accepted: hand it copies
        plat_imp_modo_t *m = NULL;
        plat_imp_nombres_t *n = NULL;
        // Either record may be missing, or its copy may fail for lack of memory; the dialog then
        // gets NULL for it.
        if (modo != NULL) {
            m = static_cast<plat_imp_modo_t *>(calloc(1, sizeof *m));
            if (m != NULL) *m = *modo;
        }
        if (nombres != NULL) {
            n = static_cast<plat_imp_nombres_t *>(calloc(1, sizeof *n));
            if (n != NULL) *n = *nombres;
        }
        const BOOL ok = getenv("PAGESETUP") != NULL ? plat_imp_dialogo_pagina(qdlog->hdlg, &m, &n)
                                                    : plat_imp_dialogo_configura(qdlog->hdlg, &m, &n);
        if (ok) {
            // On accept the two records pass to the vimpr functions and are not freed here; on
            // cancel they are freed below.
            vimpr_pon_devmode(m);
            vimpr_pon_devnames(n);
            muestra_impresora(qdlog);
            muestra_margenes(qdlog);
        } else {
            plat_imp_libera_modo(m);
            plat_imp_libera_nombres(n);
        }
        break;
    }
    default: break;
    }
    return 1;
}

static int16_t evento_configura(qdlog qdlog, qevt qevt)
{
    // An observer that returns 0 keeps the event from the rest of this function.
    if (s_observador != NULL && s_observador(qdlog, qevt) == 0) return 0;
    qitem foco = dlg_GetItemFoco(qdlog);
    // In the last margin field, Enter (key 13) or code 80 without a character stores the margin
    // and moves the focus back to the first one. The result 0 marks the event as handled, so Enter
    // does not accept the dialog here.
    if (qevt != NULL && qevt->tipo == _EVT_KEYB && foco != NULL && foco->id == 5 &&
        (qevt->tecla == 13 || (qevt->tecla == 0 && qevt->codigo == 80))) {
        aplica_margen(qdlog, foco);
        dlg_SetFoco(qdlog, dlg_GetItem(qdlog, 2), 0);
        return 0;
    }
    return 1;
}

static int16_t fin_configura(qdlog qdlog, int16_t resultado)
{
    if (resultado <= 0) return 1;
    // the margin being typed counts as committed
    qitem foco = dlg_GetItemFoco(qdlog);
    if (foco != NULL && foco->id >= 2 && foco->id <= 5) aplica_margen(qdlog, foco);
    // Every printer in the list is checked, not just the one shown, so the message gives the name
    // of the one at fault.
    for (uint16_t i = 0; i < m_listaImpresoras.numero; i++) {
        const vimpr_datos_t &d = m_listaImpresoras.lista[i].datos;
        // At least one column and one line must stay free: margins of 40 and 40 on 80 columns are
        // refused, 40 and 39 pass.
        if (d.margenIzq + d.margenDer >= d.colsLinea || d.margenSup + d.margenInf >= d.lineasPag) {
            di_DlogErrorEntorno(msg_texto_grupo(3, MODULO_FUENTE, __LINE__), 0, m_listaImpresoras.lista[i].nombre);
            return 0;
        }
    }
    return 1;
}

void dgi_ConfiguraImpresoras(void)
{
    m_impSelec = 0;
    // The list is shared by the dialog's callbacks, so a second set-up cannot start inside the
    // first; the reset at the end makes this hold for the next call.
    ASERTO(m_listaImpresoras.numero == 0 && m_listaImpresoras.lista == NULL);
    vimpr_lee_lista(&m_listaImpresoras);
    // Leaves before the text group is loaded, which is why there is no msg_fin_textos on this way
    // out.
    if (m_listaImpresoras.numero == 0) {
        di_DlogInfoEntorno("#1288#");
        vimpr_libera_lista(&m_listaImpresoras);
        return;
    }
    msg_inic_textos_entorno(5, s_textosConfigura);
    qdlog qdlog = res_LeeDialogo(ENTORNO_RECURSOS, DGI_DLG_CONFIGURA, -2);
    if (qdlog != NULL) {
        for (qitem it = qdlog->primerItem; it != NULL; it = it->siguiente) it->func = item_configura;
        qitem papel = dlg_GetItem(qdlog, 1);
        const char *imagenes[3] = {"/usr/VELK/BRALDEN/TIPAPEL1.MMN", "/usr/VELK/BRALDEN/TIPAPEL2.MMN",
                                   "/usr/VELK/BRALDEN/TIPAPEL3.MMN"};
        h_BotonImagenResolucion(qdlog, papel, imagenes, NULL, 1, 0, 1, 2);
        // The button only displays the picture of the paper and cannot be pressed.
        dlg_HabilitaItem(papel, FALSO);
        muestra_margenes(qdlog);
        muestra(qdlog, 2, 5, m_listaImpresoras.numero > 0);
        muestra_impresora(qdlog);
        // Shown again because muestra_impresora may have moved m_impSelec to another printer.
        muestra_margenes(qdlog);
        dlg_SetFuncDlog(qdlog, evento_configura);
        // The margins are edited in the list in memory and saved only on accept. A printer mode
        // accepted through item 12 was handed on at once, and cancelling here does not take it
        // back.
        if (dlg_EjecutaDlogFunc(qdlog, fin_configura) > 0) vimpr_graba_config(&m_listaImpresoras);
    }
    vimpr_libera_lista(&m_listaImpresoras);
    m_listaImpresoras = {0, 0, NULL};
    msg_fin_textos();
    dlg_LiberaDlog(qdlog);
}
