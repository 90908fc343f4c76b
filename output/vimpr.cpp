// vimpr.cpp - printers and the output of a listing print-out.
#define MODULO_FUENTE "vimpr (LISTADOS)"

#include "vimpr.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "veassert.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"
#include "velktxt.h"

// Holds the run's printer choice and serves listings with it: page layout, printer lists built
// from the system profile, and the output itself. A request for the device context reuses the open
// one or makes it from the two set-up handles, which are first obtained from the platform if no
// names are known, and each holder must release it. Reading the configuration builds the list,
// puts the margins in entry 0 and spreads them to the rest. The data of the output opened last
// stay in s_datos, where the page layout can fall back on them.
static plat_imp_modo_t *s_devmode = NULL;
static plat_imp_nombres_t *s_devnames = NULL;
static plat_imp_t *s_hdcPrinter = NULL;
// Above zero exactly while s_hdcPrinter is set: creation makes it 1, a further request adds 1, and
// the release that brings it to 0 deletes the context.
static int s_num_peticiones_hdcPrinter = 0;
static BOOL s_registrado = FALSO;
static vimpr_datos_t s_datos = {66, 80, 1, 1, 0, 0};   // of the current listing output

// ---------------------------------------------------------------------------
// Set-up handles and the exit write
// ---------------------------------------------------------------------------

static void registra_salida(void)
{
    if (s_registrado)
        return;
    // The flag keeps this from running at each change of handle; atexit would call vimpr_termina
    // once per registration.
    const int resultado = atexit(vimpr_termina);
    ASERTO(resultado == 0);
    s_registrado = CIERTO;
}

plat_imp_modo_t *vimpr_devmode(void) { return s_devmode; }
plat_imp_nombres_t *vimpr_devnames(void) { return s_devnames; }

void vimpr_pon_devmode(plat_imp_modo_t *modo)
{
    // The caller may pass the very pointer held here; freeing it would leave s_devmode pointing at
    // released memory. An open context is not remade: a new set-up counts from the next one
    // created.
    if (s_devmode != NULL && s_devmode != modo)
        plat_imp_libera_modo(s_devmode);
    s_devmode = modo;
    registra_salida();
}

void vimpr_pon_devnames(plat_imp_nombres_t *nombres)
{
    if (s_devnames != NULL && s_devnames != nombres)
        plat_imp_libera_nombres(s_devnames);
    s_devnames = nombres;
    registra_salida();
}

// The default printer's handles when none are known; FALSO with no printer.
static BOOL asegura_manejadores(void)
{
    if (s_devnames != NULL)
        return CIERTO;
    plat_imp_modo_t *modo = NULL;
    plat_imp_nombres_t *nombres = NULL;
    if (!plat_imp_dialogo_defecto(&modo, &nombres))
        return FALSO;
    vimpr_pon_devmode(modo);
    vimpr_pon_devnames(nombres);
    return CIERTO;
}

// Device, driver and port of the chosen printer: the driver is the text
// before the first comma of the printer's [devices] entry, or the handle's.
static BOOL nombres_actuales(std::string &dispositivo, std::string &controlador, std::string &puerto)
{
    if (s_devnames == NULL)
        return FALSO;
    dispositivo = s_devnames->dispositivo;
    puerto = s_devnames->puerto;
    char entrada[256];
    plat_perfil_lee("devices", dispositivo.c_str(), "", entrada, sizeof entrada);
    std::string e = entrada;
    // An entry such as "winspool,LPT1:" gives "winspool"; without a comma find returns npos and
    // the whole entry is taken.
    controlador = e.empty() ? std::string(s_devnames->controlador) : e.substr(0, e.find(','));
    return CIERTO;
}

void vimpr_termina(void)
{
    if (s_devnames != NULL || s_devmode != NULL) {
        std::string d, c, p;
        // Nothing is written unless all three parts have text. The printer name must come first,
        // since vimpr_lista_sistema takes the text before the first comma of this same key.
        if (nombres_actuales(d, c, p) && !d.empty() && !c.empty() && !p.empty()) {
            const std::string valor = d + "," + c + "," + p;
            plat_perfil_escribe("windows", "device", valor.c_str());
            plat_perfil_vacia_cache();
        }
        plat_imp_libera_modo(s_devmode);
        plat_imp_libera_nombres(s_devnames);
        s_devmode = NULL;
        s_devnames = NULL;
    }
    // Any context still open goes too, whatever the count of holders; pointers handed out earlier
    // are dead from here on.
    if (s_hdcPrinter != NULL) {
        plat_imp_borra_dc(s_hdcPrinter);
        s_hdcPrinter = NULL;
        s_num_peticiones_hdcPrinter = 0;
    }
}

// ---------------------------------------------------------------------------
// The shared device context
// ---------------------------------------------------------------------------

plat_imp_t *vimpr_hdc(void)
{
    if (s_hdcPrinter != NULL) {
        s_num_peticiones_hdcPrinter++;
        return s_hdcPrinter;
    }
    ASERTO(s_num_peticiones_hdcPrinter == 0);
    if (!asegura_manejadores())
        return NULL;
    std::string d, c, p;
    if (!nombres_actuales(d, c, p))
        return NULL;
    s_hdcPrinter = plat_imp_crea_dc(c.c_str(), d.c_str(), p.c_str(), s_devmode);
    // The count starts only on success: after a failed creation it stays 0, and the next request
    // tries again with the assertion above still true.
    if (s_hdcPrinter != NULL)
        s_num_peticiones_hdcPrinter = 1;
    return s_hdcPrinter;
}

plat_imp_t *vimpr_hdc_actual(void) { return vimpr_hdc(); }

void vimpr_libera_hdc(plat_imp_t *hdcPrinter)
{
    ASERTO(hdcPrinter == s_hdcPrinter);
    ASERTO(s_num_peticiones_hdcPrinter > 0);
    if (hdcPrinter == NULL || hdcPrinter != s_hdcPrinter || s_num_peticiones_hdcPrinter <= 0)
        return;
    if (--s_num_peticiones_hdcPrinter == 0) {
        plat_imp_borra_dc(s_hdcPrinter);
        s_hdcPrinter = NULL;
    }
}

int vimpr_impresora_actual(char **nombre, char **puerto)
{
    // Both results are NULL before anything can fail, so a return of 0 leaves no stale pointers.
    // The strings set later are duplicates, which lets the OEM conversion work in place without
    // altering the handle's own text.
    if (nombre != NULL)
        *nombre = NULL;
    if (puerto != NULL)
        *puerto = NULL;
    if (!asegura_manejadores())
        return 0;
    if (nombre != NULL) {
        *nombre = cad_duplica(s_devnames->dispositivo);
        cad_ansi_a_oem(*nombre);
    }
    if (puerto != NULL) {
        *puerto = cad_duplica(s_devnames->puerto);
        cad_ansi_a_oem(*puerto);
    }
    return 1;
}

int vimpr_puerto_actual(char **nombre, char **puerto) { return vimpr_impresora_actual(nombre, puerto); }

// ---------------------------------------------------------------------------
// Page data
// ---------------------------------------------------------------------------

void vimpr_datos_defecto(vimpr_datos_t *datosImpr)
{
    ASERTO(datosImpr != NULL);
    if (datosImpr == NULL)
        return;
    *datosImpr = {66, 80, 1, 1, 0, 0};
}

// 127 is half of 254 and makes the truncating division round: 10 mm at 600 dots per inch is (60000
// + 127) / 254 = 236 pixels. The product is taken in 64 bits because 65535 mm at 4000 dots per
// inch exceeds 32.
static int32_t mm_a_pixeles(uint16_t mm, int ppp)
{
    // Rounded multiply-divide: mm * ppp * 10 / 254.
    return (int32_t)(((int64_t)mm * ppp * 10 + 127) / 254);
}

int vimpr_formato_pagina(plat_imp_t *hdc, vimpr_datos_t *datosImpr, plat_punto_t *pOrigImpr, int32_t *altoLinea)
{
    ASERTO(hdc != 0);
    ASERTO(datosImpr != NULL);
    ASERTO(pOrigImpr != NULL);
    if (hdc == NULL || datosImpr == NULL || pOrigImpr == NULL)
        return 0;
    // Pixel mapping must come before the metrics, so that the line height is in the same unit as
    // the page and margins it is divided into.
    plat_imp_pon_modo_mapa(hdc, PLAT_MM_TEXT);
    plat_metricas_t m;
    plat_imp_metricas(hdc, &m);
    const int32_t alto = m.alto + m.interlineado_externo;
    const int32_t ancho = m.ancho_medio;
    if (altoLinea != NULL)
        *altoLinea = alto;
    vimpr_datos_t d = *datosImpr;
    // Zero lines with zero columns asks for the data of the output opened last, margins included.
    // Otherwise only the caller's margins count, as both sizes are worked out anew below.
    if (d.lineasPag == 0 && d.colsLinea == 0)
        d = s_datos;
    const int ppx = plat_imp_capacidad(hdc, PLAT_CAP_LOGPIXELSX);
    const int ppy = plat_imp_capacidad(hdc, PLAT_CAP_LOGPIXELSY);
    const int32_t sup = mm_a_pixeles(d.margenSup, ppy), inf = mm_a_pixeles(d.margenInf, ppy);
    const int32_t izq = mm_a_pixeles(d.margenIzq, ppx), der = mm_a_pixeles(d.margenDer, ppx);
    pOrigImpr->x = izq;
    pOrigImpr->y = sup;
    const int32_t util_alto = plat_imp_capacidad(hdc, PLAT_CAP_VERTRES) - sup - inf;
    const int32_t util_ancho = plat_imp_capacidad(hdc, PLAT_CAP_HORZRES) - izq - der;
    // Margins that eat up the page end here with 0; the origin and line height are already set,
    // but datosImpr keeps what the caller gave.
    if (util_alto <= 0 || util_ancho <= 0 || alto <= 0 || ancho <= 0)
        return 0;
    // Partial lines are dropped: 3000 usable pixels with lines of 45 give 66. The cap keeps the
    // quotient within 16 bits.
    d.lineasPag = (uint16_t)std::min<int32_t>(util_alto / alto, UINT16_MAX);
    d.colsLinea = (uint16_t)std::min<int32_t>(util_ancho / ancho, UINT16_MAX);
    *datosImpr = d;
    return d.lineasPag != 0 && d.colsLinea != 0 ? 1 : 0;
}

int vimpr_calcula_pagina(plat_imp_t *hdc, vimpr_datos_t *datosImpr, plat_punto_t *pOrigImpr, int32_t *altoLinea)
{
    return vimpr_formato_pagina(hdc, datosImpr, pOrigImpr, altoLinea);
}

// ---------------------------------------------------------------------------
// Printer lists
// ---------------------------------------------------------------------------

// The first VIMPR_LONG_NOMBRE characters of a name, in the OEM code page.
static std::string nombre_lista(const char *nombre)
{
    // The names in a list and the name sought in it both pass through here, so a long name is cut
    // at the same point on both sides and still matches.
    char buf[VIMPR_LONG_NOMBRE + 1];
    snprintf(buf, sizeof buf, "%s", nombre != NULL ? nombre : "");
    cad_ansi_a_oem(buf);
    return buf;
}

static void vacia_lista(vimpr_lista_t *lista)
{
    if (lista->lista != NULL)
        mem_free(lista->lista);
    lista->lista = NULL;
    lista->numero = 0;
    lista->predeterminada = 0;
}

// The page size of the chosen printer into the first entry, then the first
// entry's data into every entry.
static void lee_tamanyos(vimpr_lista_t *lista)
{
    if (lista->numero == 0 || lista->lista == NULL)
        return;
    // The size is that of the chosen printer and stands for the whole list. With no context entry
    // 0 keeps its size, but the copy below still runs, as it also carries the margins.
    plat_imp_t *hdc = vimpr_hdc();
    if (hdc != NULL) {
        lista->lista[0].datos.lineasPag = (uint16_t)plat_imp_capacidad(hdc, PLAT_CAP_VERTSIZE);
        lista->lista[0].datos.colsLinea = (uint16_t)plat_imp_capacidad(hdc, PLAT_CAP_HORZSIZE);
        vimpr_libera_hdc(hdc);
    }
    for (uint16_t i = 1; i < lista->numero; i++)
        lista->lista[i].datos = lista->lista[0].datos;
}

int vimpr_marca_predeterminada(vimpr_lista_t *listaImp)
{
    ASERTO(listaImp != NULL);
    if (listaImp == NULL || listaImp->numero == 0 || listaImp->lista == NULL || s_devnames == NULL)
        return 0;
    const std::string actual = nombre_lista(s_devnames->dispositivo);
    for (uint16_t i = 0; i < listaImp->numero; i++) {
        if (strncmp(listaImp->lista[i].nombre, actual.c_str(), VIMPR_LONG_NOMBRE) != 0)
            continue;
        listaImp->predeterminada = i;
        std::string p = s_devnames->puerto;
        // "LPT1:" becomes "LPT1"; the field has room for five characters and the terminator, so a
        // longer port is cut.
        p = p.substr(0, p.find(':'));
        snprintf(listaImp->lista[i].puerto, sizeof listaImp->lista[i].puerto, "%s", p.c_str());
        cad_ansi_a_oem(listaImp->lista[i].puerto);
        lee_tamanyos(listaImp);
        return 1;
    }
    return 0;
}

int vimpr_busca_actual(vimpr_lista_t *listaImp) { return vimpr_marca_predeterminada(listaImp); }

void vimpr_lista_sistema(vimpr_lista_t *lista)
{
    ASERTO(lista != NULL);
    if (lista == NULL)
        return;
    vacia_lista(lista);
    char szDefPrinter[128];
    const int32_t leidos = plat_perfil_lee("windows", "device", ",,,", szDefPrinter, sizeof szDefPrinter);
    ASERTO(leidos < (int32_t)sizeof(szDefPrinter) - 1);
    std::string defecto = szDefPrinter;
    defecto = nombre_lista(defecto.substr(0, defecto.find(',')).c_str());

    char szDevices[1024];
    // With no key the profile call returns all key names of the section, each ended by a zero
    // byte. Names "A" and "BC" fill 5 bytes: the counting loop steps from 0 to 2 to 5 and finds 2.
    const int32_t leidos_dev = plat_perfil_lee("devices", NULL, "", szDevices, sizeof szDevices);
    ASERTO(leidos_dev < (int32_t)sizeof(szDevices) - 2);
    uint16_t n = 0;
    for (int32_t offset = 0; offset < leidos_dev && szDevices[offset] != '\0'; n++)
        offset += (int32_t)strlen(szDevices + offset) + 1;
    if (n == 0)
        return;
    lista->lista = (vimpr_impresora_t *)mem_calloc(n, sizeof(vimpr_impresora_t));
    lista->numero = n;
    uint16_t por_defecto = 0;
    int32_t offset = 0;
    for (uint16_t i = 0; i < n; i++) {
        ASERTO(offset < (int32_t)sizeof(szDevices));
        if (offset >= (int32_t)sizeof(szDevices))
            break;
        const std::string nombre = nombre_lista(szDevices + offset);
        offset += (int32_t)strlen(szDevices + offset) + 1;
        vimpr_impresora_t *e = &lista->lista[i];
        snprintf(e->nombre, sizeof e->nombre, "%s", nombre.c_str());
        e->flag = 1;
        snprintf(e->puerto, sizeof e->puerto, "%s", "LPT1");
        if (!defecto.empty() && strncmp(e->nombre, defecto.c_str(), VIMPR_LONG_NOMBRE) == 0)
            por_defecto = i;
    }
    // The printer chosen in the run goes before the system's default. A match also reads the page
    // sizes; otherwise they stay zero from the allocation until lee_tamanyos is called, as
    // vimpr_lee_impresoras does.
    if (!vimpr_marca_predeterminada(lista))
        lista->predeterminada = por_defecto;
}

void vimpr_lee_impresoras(vimpr_lista_t *impr)
{
    ASERTO(impr != NULL);
    if (impr == NULL)
        return;
    FILE *f = lc_fopen_si_existe(VIMPR_FICHERO_CONFIG, "rb");
    if (f == NULL) {
        vimpr_lista_sistema(impr);
        lee_tamanyos(impr);
        return;
    }
    const uint16_t version = txt_lee_ushort_ln(f);
    ASERTO(version == 0);
    vimpr_lista_sistema(impr);
    if (impr->numero > 0 && version == 0) {
        vimpr_datos_t &d = impr->lista[0].datos;
        // The order top, bottom, left, right mirrors vimpr_graba_impresoras. lee_tamanyos must
        // come after these reads, since its copy from entry 0 is what gives the other entries
        // their margins.
        d.margenSup = txt_lee_ushort(f);
        d.margenInf = txt_lee_ushort(f);
        d.margenIzq = txt_lee_ushort(f);
        d.margenDer = txt_lee_ushort(f);
        lee_tamanyos(impr);
    } else if (impr->numero > 0) {
        lee_tamanyos(impr);
    } else {
        ASERTO(impr->lista == NULL);
    }
    lc_fclose(f);
}

void vimpr_lee_lista(vimpr_lista_t *impr) { vimpr_lee_impresoras(impr); }

void vimpr_graba_impresoras(const vimpr_lista_t *impr)
{
    ASERTO(impr != NULL);
    if (impr == NULL)
        return;
    // An empty list removes the file, and the next reading then starts from zero margins.
    if (impr->numero == 0) {
        ASERTO(impr->lista == NULL);
        vdir_borra_fichero(VIMPR_FICHERO_CONFIG);
        return;
    }
    ASERTO(impr->predeterminada < impr->numero);
    if (impr->predeterminada >= impr->numero || impr->lista == NULL)
        return;
    const vimpr_datos_t &d = impr->lista[impr->predeterminada].datos;
    vdir_crea_directorios_de_fichero(VIMPR_FICHERO_CONFIG);
    char *temporal = NULL;
    FILE *f = fich_abre_temporal(VIMPR_FICHERO_CONFIG, "wb", &temporal);
    txt_graba_ushort(0, f);
    txt_graba_comentario("version", f);
    txt_graba_ushort(d.margenSup, f);
    txt_graba_ushort(d.margenInf, f);
    txt_graba_ushort(d.margenIzq, f);
    txt_graba_ushort(d.margenDer, f);
    txt_graba_fin_linea(f);
    fich_cierra_sustituyendo(f, temporal, VIMPR_FICHERO_CONFIG);
    cad_libera(temporal);
}

void vimpr_graba_config(const vimpr_lista_t *impr) { vimpr_graba_impresoras(impr); }

void vimpr_libera_lista(vimpr_lista_t *impr)
{
    ASERTO(impr != NULL);
    if (impr == NULL)
        return;
    if (impr->numero > 0)
        ASERTO(impr->lista != NULL);
    else
        ASERTO(impr->lista == NULL);
    vacia_lista(impr);
}

// ---------------------------------------------------------------------------
// The output of a print-out
// ---------------------------------------------------------------------------

vimpr_salida_t *vimpr_abre_salida(const char *nombre, vimpr_datos_t *datosImpr)
{
    vimpr_datos_defecto(&s_datos);
    vimpr_salida_t *salida = (vimpr_salida_t *)mem_calloc(1, sizeof(vimpr_salida_t));
    if (nombre != NULL) {
        salida->file = lc_fopen(nombre, "w", MODULO_FUENTE, __LINE__);
    } else {
        // Zeroed because filling a list starts by freeing whatever its pointer holds.
        vimpr_lista_t imp = {0, 0, NULL};
        vimpr_lee_impresoras(&imp);
        if (imp.numero > 0) {
            ASERTO(imp.predeterminada < imp.numero);
            if (imp.predeterminada >= imp.numero)
                imp.predeterminada = 0;
            // Takes one holder, kept until vimpr_cierra_salida. If no context can be made, both
            // members of the record stay NULL.
            salida->hdc = vimpr_hdc();
            // For a printer the first two values are millimetres, not lines and columns;
            // vimpr_formato_pagina works out the real layout. This is a copy by value, so the list
            // can be freed below.
            s_datos = imp.lista[imp.predeterminada].datos;
        } else {
            salida->file = lc_fopen(VIMPR_FICHERO_LISTADO, "w", MODULO_FUENTE, __LINE__);
        }
        vimpr_libera_lista(&imp);
    }
    if (datosImpr != NULL)
        *datosImpr = s_datos;
    return salida;
}

void vimpr_cierra_salida(vimpr_salida_t *salida)
{
    ASERTO(salida != NULL);
    if (salida == NULL)
        return;
    if (salida->file != NULL) {
        ASERTO(salida->hdc == 0);
        lc_fclose(salida->file);
    } else if (salida->hdc != NULL) {
        vimpr_libera_hdc(salida->hdc);
    }
    mem_free(salida);
}
