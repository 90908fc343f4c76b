// opperife.cpp - the composition's sheets sent to their peripheral.
#include "opperife.h"

#include <strings.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "ayuda.h"
#include "plat_impresora.h"
#include "cplano.h"
#include "planarray.h"
#include "planos.h"
#include "superpla.h"
#include "velkdir.h"
#include "velkperi.h"
#include "vpldxf.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplhdc.h"

static void anota(const lumbra_composicion_t *c, const std::string &t)
{
    if (c->aviso == NULL) return;
    if (!c->aviso->empty()) *c->aviso += "\n";
    *c->aviso += t;
}

static std::string sistema(const std::string &ruta)
{
    char s[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta.c_str(), s, sizeof s);
    return s;
}

// The number n of a name FILE<n>.DXF (any case); 0 for any other name.
static uint32_t numero_de_serie(const std::string &nombre)
{
    if (nombre.size() < 9 || strncasecmp(nombre.c_str(), "FILE", 4) != 0) return 0;
    const size_t p = nombre.rfind('.');
    if (p == std::string::npos || p <= 4 || strcasecmp(nombre.c_str() + p, ".DXF") != 0) return 0;
    uint32_t n = 0;
    for (size_t i = 4; i < p; i++) {
        if (!isdigit((unsigned char)nombre[i]) || n > 9999) return 0;
        n = n * 10 + (uint32_t)(nombre[i] - '0');
    }
    return n;
}

static BOOL saca_dxf(const lumbra_composicion_t *c, const planarray_t *a, const formarray_t *formatos,
                     const formarray_t *falsos, const periferico_t *perif, std::vector<std::string> *escritos)
{
    if (!ayuda_nombre_composicion_valido(c->nombre)) {
        anota(c, lumbra_texto(2553, c->nombre != NULL ? c->nombre : ""));
        return FALSO;
    }
    std::string base = perif->dxf.directorio;
    while (!base.empty() && (base.back() == '/' || base.back() == '\\')) base.pop_back();
    const std::string carpeta = base + "/" + c->nombre;
    vdir_crea_directorios(carpeta.c_str());
    if (!vdir_existe_fichero(carpeta.c_str())) {
        anota(c, lumbra_texto(2552, carpeta));
        return FALSO;
    }
    // The sheet is drawn in centimetres; the device's factor is its DXF units
    // a metre (1 metres, 100 centimetres, 1000 millimetres), as on its test
    // sheet, so every length is divided by 100 / factor.
    const double factor = perif->dxf.divEscala >= 1.0 ? perif->dxf.divEscala : 1.0;
    const texto_var_t *textos = static_cast<const texto_var_t *>(c->planos);
    const int16_t base_num = (int16_t)(a->base_numeracion > 0 ? a->base_numeracion : 0);
    const uint32_t n = planarray_num_planos(a);
    for (uint32_t k = 0; k < n; k++) {
        const std::string ruta = ayuda_nombre_fichero(carpeta, "FILE", k + 1, "DXF");
        vplan_salida_t *s = ruta.empty() ? NULL
                                         : vplan_crea_salida_dxf(ruta.c_str(), 1, perif->dxf.phi,
                                                                 perif->dxf.tipoLetra, perif->dxf.paraAutocad,
                                                                 perif->dxf.juegoCaracteres == 1);
        if (s != NULL && s->dxf != NULL) s->dxf->divEscalaDxf = 100.0 / factor;
        BOOL ok = s != NULL;
        if (ok) {
            vplan_define_capa(s, 0, "DEFECTO", 1, 7, 0, 0);   // what the sheet's own lines go on
            vplan_pon_capa(s, 0);
            ok = cplano_dibuja(a->planos[k], s, c->contornos, perif->marco != 0, perif->limites != 0, textos, base_num,
                               c->entorno->tablas, formatos, falsos);
            vplan_cierra_salida(s);
        }
        if (!ok) {
            anota(c, lumbra_texto(2554, ruta.empty() ? carpeta : ruta));
            return FALSO;
        }
        if (escritos != NULL) escritos->push_back(sistema(ruta));
    }
    // the rest of an earlier, longer series goes once this one is whole
    std::error_code ec;
    for (const auto &e : std::filesystem::directory_iterator(sistema(carpeta), ec)) {
        const uint32_t m = numero_de_serie(e.path().filename().string());
        if (e.is_regular_file(ec) && m > n) std::filesystem::remove(e.path(), ec);
    }
    return CIERTO;
}

// Each sheet a document of the printer, cut into the tiles of its
// printable area; the whole sheet is drawn once a tile.
static BOOL saca_impresora(const lumbra_composicion_t *c, const planarray_t *a, const formarray_t *formatos,
                           const formarray_t *falsos, uint16_t p)
{
    // the print job loads the device's settings block into the list's entry
    // when it has none: the list is a cache of the devices, not the run's data
    lista_perifericos_t *lista = const_cast<lista_perifericos_t *>(c->perifericos);
    const periferico_t *perif = &lista->lista[p];
    const texto_var_t *textos = static_cast<const texto_var_t *>(c->planos);
    const int16_t base_num = (int16_t)(a->base_numeracion > 0 ? a->base_numeracion : 0);
    const char *documento = c->nombre != NULL && c->nombre[0] != '\0' ? c->nombre : "VELK";
    // LUMBRADIR: into print files of a series in the composition's folder there
    const char *lumbradir = getenv("LUMBRADIR");
    const BOOL a_ficheros = lumbradir != NULL && lumbradir[0] != '\0' ? CIERTO : FALSO;
    ayuda_serie_t serie;
    std::string fichero;
    if (a_ficheros && !ayuda_nombre_salida(c->modo == BATCH_IMPRIMIR ? 1 : 0, c->nombre, "PRN", lumbradir, &serie,
                                           &fichero)) {
        anota(c, lumbra_texto(2562, std::string(lumbradir) + "/" + (c->nombre != NULL ? c->nombre : "")));
        return FALSO;
    }
    const uint32_t n = planarray_num_planos(a);
    for (uint32_t k = 0; k < n; k++) {
        const cplano_t *hoja = a->planos[k];
        if (a_ficheros) {
            if (k > 0 && !ayuda_siguiente_nombre(&serie, &fichero)) fichero.clear();
            // the print file's name must fit the printer data's 128 characters
            if (fichero.empty() || fichero.size() >= 128) {
                anota(c, lumbra_texto(2554, fichero.empty() ? serie.carpeta : fichero));
                return FALSO;
            }
            plat_imp_pon_destino(fichero.c_str());
        }
        uint32_t i = 0;
        const formarray_t *f = cplano_formato(hoja, formatos, falsos, &i);
        const double ancho = cplano_ancho_formato(hoja, formatos, falsos);
        const double alto = cplano_alto_formato(hoja, formatos, falsos);
        int32_t hx = 0, hy = 0;
        vplan_salida_t *s = f == NULL ? NULL
                                      : vplhdc_crea_salida(lista, p, documento, ancho, alto, f->margenIzq,
                                                           f->margenDer, f->margenInf, f->margenSup, &hx, &hy);
        BOOL ok = s != NULL;
        if (ok) {
            vplan_pon_capa(s, 0);   // layer 0 "DEFECTO", which the channel defines
            for (int32_t y = 0; y < hy && ok; y++) {
                for (int32_t x = 0; x < hx && ok; x++) {
                    vplhdc_pon_hoja(s, x, y);
                    ok = cplano_dibuja(hoja, s, c->contornos, perif->marco != 0, perif->limites != 0, textos,
                                       base_num, c->entorno->tablas, formatos, falsos);
                    vplhdc_fin_hoja(s);
                }
            }
            if (!vplhdc_cierra(s)) ok = FALSO;
        }
        plat_imp_pon_destino(NULL);   // not used up when the printer did not start
        if (ok && a_ficheros) {
            // the print file is whole: the pages of an earlier one of its name past its own go
            const std::string base = fichero.substr(0, fichero.size() - 4);
            for (int32_t pagina = hx * hy + 1; pagina <= 999; pagina++) {
                const std::string numero = std::to_string(pagina);
                const std::string vieja = base + "-" + std::string(3 - numero.size(), '0') + numero + ".png";
                if (!vdir_existe_fichero(vieja.c_str())) break;
                vdir_remove(vieja.c_str());
            }
        }
        if (!ok) {
            anota(c, lumbra_texto(2560, std::to_string(k + 1) + " (" + perif->impwin.nombre + ")"));
            return FALSO;
        }
    }
    if (a_ficheros) ayuda_termina_serie(&serie);   // the earlier files no new one replaced
    return CIERTO;
}

BOOL opperife_saca_todos(const lumbra_composicion_t *c, uint32_t k, std::vector<std::string> *escritos)
{
    if (c == NULL || c->composicion == NULL || k >= c->composicion->planoarrays.size()) return FALSO;
    const planarray_t *a = c->composicion->planoarrays[k];
    const formarray_t *formatos = NULL;
    formarray_t *falsos = NULL;
    const uint16_t p = a->datos->periferico;
    if (c->perifericos == NULL || p >= c->perifericos->numero ||
        !superpla_formatos(c->composicion, k, *c->entorno, &formatos, &falsos)) {
        anota(c, "#2556#");
        return FALSO;
    }
    const periferico_t *perif = &c->perifericos->lista[p];
    if (perif->tipo == PT_DXF) return saca_dxf(c, a, formatos, falsos, perif, escritos);
    if (perif->tipo == PT_IMPR_WIN) return saca_impresora(c, a, formatos, falsos, p);
    anota(c, "#2555#");
    return FALSO;
}

BOOL dlgcomp_ejecuta_lote(const lumbra_composicion_t *c)
{
    if (c->modo == BATCH_IMPRIMIR) {
        opperife_saca_todos(c, 0, NULL);
    } else {
        anota(c, "#2543#");
    }
    return FALSO;
}

void dlgcomp_registra(void) { lumbra_registra_dialogo(dlgcomp_ejecuta_lote); }
