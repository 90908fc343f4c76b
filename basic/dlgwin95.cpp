// dlgwin95.cpp - the open and save file dialogs.
//
// A filter list keeps its descriptions already in ANSI and in the form the
// dialog's type list shows ("Texto (*.txt)"), so that running a dialog only
// packs them.  A dialog run is: take the owner of the focus window out of
// play, fill the request (options from the mode table), run the open or the
// save dialog, and turn the chosen ANSI path back into an OEM one.
#define MODULO_FUENTE "dlgwin95 (BASICOS)"
#include "dlgwin95.h"

#include <cstring>
#include <string>

#include "plat_dlgcomun.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"

#define DLGW_MODO_MAXIMO 5

// ---- Code pages ----

static std::string s_a_ansi(const char *oem)
{
    std::string r = oem != NULL ? oem : "";
    for (char &c : r) c = (char)cad_convierte_caracter((unsigned char)c, 1);
    return r;
}

static std::string s_a_oem(const std::string &ansi)
{
    std::string r = ansi;
    for (char &c : r) c = (char)cad_caracter_ansi_a_oem((unsigned char)c);
    return r;
}

static bool s_es_separador(char c)
{
    return c == '\\' || c == '/';
}

// ---- Filter lists ----

dlgw_filtro_t *dlgw_crea_filtro(const char *texto_filtro, const char *mascara_filtro)
{
    dlgw_filtro_t *filtro = (dlgw_filtro_t *)mem_calloc(1, sizeof(dlgw_filtro_t));
    if (filtro == NULL) return NULL;
    filtro->texto_filtro = arr_Crear(0, elem_CADENA, 0);
    filtro->mascara_filtro = arr_Crear(0, elem_CADENA, 0);
    dlgw_anyade_filtro(filtro, texto_filtro, mascara_filtro);
    return filtro;
}

void dlgw_anyade_filtro(dlgw_filtro_t *filtro, const char *texto_filtro, const char *mascara_filtro)
{
    ASERTO_PUNTERO(filtro);
    ASERTO_PUNTERO(texto_filtro);
    ASERTO_PUNTERO(mascara_filtro);
    if (filtro == NULL || texto_filtro == NULL || mascara_filtro == NULL) return;
    ASERTO(strlen(texto_filtro) > 0);
    ASERTO(strlen(mascara_filtro) > 0);
    // an empty pattern would end the dialog's list of pairs early
    if (texto_filtro[0] == '\0' || mascara_filtro[0] == '\0') return;
    if (filtro->texto_filtro == NULL || filtro->mascara_filtro == NULL) return;
    std::string mostrado = s_a_ansi(texto_filtro) + " (" + mascara_filtro + ")";
    arr_AnyadirCADENA(filtro->texto_filtro, mostrado.c_str());
    arr_AnyadirCADENA(filtro->mascara_filtro, mascara_filtro);
}

void dlgw_libera_filtro(dlgw_filtro_t **filtro)
{
    ASERTO_PUNTERO(filtro);
    if (filtro == NULL) return;
    ASERTO_PUNTERO(*filtro);
    if (*filtro == NULL) return;
    if ((*filtro)->texto_filtro != NULL) arr_Destruir((*filtro)->texto_filtro);
    if ((*filtro)->mascara_filtro != NULL) arr_Destruir((*filtro)->mascara_filtro);
    mem_free(*filtro);
    *filtro = NULL;
}

// ---- The dialog ----

// Packs the pairs as the dialog takes them: description, zero, pattern, zero,
// and a last zero.  Pairs that would not leave room for the last zero are
// refused (after an ignored report the pairs that fit are kept).
static void s_texto_filtros(const dlgw_filtro_t *filtro, char *buffer, size_t tam_buffer)
{
    size_t posicion = 0;
    uint32_t n = arr_GetNumElementos(filtro->texto_filtro);
    if (arr_GetNumElementos(filtro->mascara_filtro) < n) n = arr_GetNumElementos(filtro->mascara_filtro);
    for (uint32_t i = 0; i < n; i++) {
        const char *texto = arr_GetCADENA(filtro->texto_filtro, i);
        const char *mascara = arr_GetCADENA(filtro->mascara_filtro, i);
        if (texto == NULL || mascara == NULL) continue;
        size_t lt = strlen(texto), lm = strlen(mascara);
        if (posicion + lt + 1 + lm + 1 >= tam_buffer) {
            ASERTO_TEXTO(FALSO, "posicion<tam_buffer");
            break;
        }
        memcpy(buffer + posicion, texto, lt + 1);
        posicion += lt + 1;
        memcpy(buffer + posicion, mascara, lm + 1);
        posicion += lm + 1;
    }
    buffer[posicion] = '\0';
}

// Request options of each mode besides the common ones; FALSO for an unknown mode.
static BOOL s_opciones_modo(int modo, uint32_t *opciones)
{
    switch (modo) {
    case 0: *opciones = PLAT_OFN_FILEMUSTEXIST | PLAT_OFN_NOREADONLYRETURN; return CIERTO;
    case 1: *opciones = PLAT_OFN_FILEMUSTEXIST; return CIERTO;
    case 2: *opciones = PLAT_OFN_PATHMUSTEXIST | PLAT_OFN_CREATEPROMPT | PLAT_OFN_NOREADONLYRETURN; return CIERTO;
    case 3:
    case 4: *opciones = PLAT_OFN_PATHMUSTEXIST | PLAT_OFN_OVERWRITEPROMPT | PLAT_OFN_NOREADONLYRETURN; return CIERTO;
    case 5: *opciones = PLAT_OFN_PATHMUSTEXIST | PLAT_OFN_NOVALIDATE; return CIERTO;
    default: ERROR_INTERNO(); return FALSO;
    }
}

int dlgw_selecciona_fichero(plat_hwnd_t hwndPropietario, const char *directorio_inicial,
                            const char *fichero_inicial, char **nombreFicheroSeleccionado, const char *titulo,
                            const dlgw_filtro_t *filtro, uint32_t indice_filtro, BOOL nombres_largos, int modo,
                            BOOL *solo_lectura)
{
    ASERTO_PUNTERO(nombreFicheroSeleccionado);
    ASERTO_PUNTERO(filtro);
    if (nombreFicheroSeleccionado == NULL || filtro == NULL || filtro->texto_filtro == NULL ||
        filtro->mascara_filtro == NULL)
        return 0;
    *nombreFicheroSeleccionado = NULL;
    ASERTO(indice_filtro < arr_GetNumElementos(filtro->texto_filtro));
    ASERTO(indice_filtro < arr_GetNumElementos(filtro->mascara_filtro));
    uint32_t opciones_modo = 0;
    if (!s_opciones_modo(modo, &opciones_modo)) return 0;

    // The window that has the focus loses its owner for the dialog's time.
    plat_hwnd_t foco = plat_ventana_foco();
    plat_hwnd_t deshabilitada = NULL;
    if (foco != NULL) {
        deshabilitada = plat_ventana_padre(foco);
        if (deshabilitada == NULL) deshabilitada = plat_ventana_propietario(foco);
        if (deshabilitada != NULL) plat_ventana_habilita(deshabilitada, FALSO);
    }

    std::string titulo_ansi = s_a_ansi(titulo);
    std::string directorio_ansi = s_a_ansi(directorio_inicial);
    char nombre[DLGW_TAM_FICHERO];
    nombre[0] = '\0';
    if (fichero_inicial != NULL) {
        std::string inicial = s_a_ansi(fichero_inicial);
        size_t n = inicial.size() < DLGW_TAM_FICHERO - 1 ? inicial.size() : DLGW_TAM_FICHERO - 1;
        memcpy(nombre, inicial.data(), n);
        nombre[n] = '\0';
    }
    char texto_filtros[DLGW_TAM_FILTRO];
    s_texto_filtros(filtro, texto_filtros, sizeof texto_filtros);

    plat_dlgfich_t d;
    memset(&d, 0, sizeof d);
    d.propietario = hwndPropietario;
    d.filtro = texto_filtros;
    d.indice_filtro = indice_filtro + 1;
    d.fichero = nombre;
    d.tam_fichero = DLGW_TAM_FICHERO;
    d.directorio_inicial = directorio_inicial != NULL ? directorio_ansi.c_str() : NULL;
    d.titulo = titulo != NULL ? titulo_ansi.c_str() : NULL;
    d.extension = "*";
    d.opciones = PLAT_OFN_EXPLORER | PLAT_OFN_NODEREFERENCELINKS | PLAT_OFN_NOCHANGEDIR | opciones_modo;
    if (nombres_largos) d.opciones |= PLAT_OFN_LONGNAMES;
    if (solo_lectura == NULL) d.opciones |= PLAT_OFN_HIDEREADONLY;
    else if (*solo_lectura == 1) d.opciones |= PLAT_OFN_READONLY;

    BOOL aceptado;
    switch (modo) {
    case 3:
    case 4: aceptado = plat_dlgcomun_guarda(&d); break;
    case 0:
    case 1:
    case 2:
    case 5: aceptado = plat_dlgcomun_abre(&d); break;
    default: ERROR_INTERNO(); aceptado = FALSO; break;
    }

    int resultado = 0;
    if (aceptado) {
        // Folder (up to its last separator, or the drive) and file name; both
        // back to OEM, so that the path names the same file inside the program.
        nombre[DLGW_TAM_FICHERO - 1] = '\0';
        std::string elegido = nombre;
        size_t corte = elegido.find_last_of("\\/");
        if (corte == std::string::npos) corte = (elegido.size() >= 2 && elegido[1] == ':') ? 1 : std::string::npos;
        std::string carpeta = corte == std::string::npos ? "" : elegido.substr(0, corte + 1);
        std::string fichero = corte == std::string::npos ? elegido : elegido.substr(corte + 1);
        std::string ruta = s_a_oem(carpeta);
        if (modo != 5) {
            if (!ruta.empty() && !s_es_separador(ruta.back()) && ruta.back() != ':') ruta += "\\";
            ruta += s_a_oem(fichero);
        }
        switch (modo) {
        case 0:
        case 1:
        case 5: resultado = 1; break;
        case 2: resultado = vdir_existe_fichero(ruta.c_str()) ? 1 : 2; break;
        case 3:
        case 4: resultado = 2; break;
        default: ERROR_INTERNO(); resultado = 0; break;
        }
        if (resultado != 0) *nombreFicheroSeleccionado = cad_duplica(ruta.c_str());
    }

    if (solo_lectura != NULL) *solo_lectura = (d.opciones & PLAT_OFN_READONLY) ? 1 : 0;
    if (deshabilitada != NULL) plat_ventana_habilita(deshabilitada, CIERTO);
    if (foco != NULL && plat_ventana_valida(foco)) plat_ventana_pon_foco(foco);
    return resultado;
}
