// opperife.cpp - the composition's sheets sent to their peripheral.
#include "opperife.h"

#include <strings.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "ayuda.h"
#include "dlgcomp.h"
#include "dlgcopia.h"
#include "dlgficmu.h"
#include "dlginfo.h"
#include "dlgselec.h"
#include "opcomp.h"
#include "progreso.h"
#include "velkmsg.h"
#include "rcpselec.h"
#include "sonido.h"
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

// Which sheets go and how the DXF files are named.
struct envio_t {
    BOOL solo_marcados;    // the marked sheets, else every sheet
    BOOL lote;             // BATCH_IMPRIMIR: FILE<1 + place>, earlier files replaced without a question
    progreso_t **progreso; // the progress window of an interactive output, or NULL
    uint32_t total;        // sheets to send
    uint32_t *enviadas;    // sheets sent so far
};

static opperife_gancho_t s_gancho = NULL;
void opperife_pon_gancho(opperife_gancho_t gancho) { s_gancho = gancho; }

static std::string expande(const char *t)
{
    char *x = msg_expande_entorno(t);
    std::string r = x != NULL ? x : t;
    if (x != NULL) msg_libera(x);
    return r;
}

// The progress line of the sheet at place k that goes now.
static void linea_hoja(const envio_t &e, uint32_t k)
{
    if (e.progreso == NULL || *e.progreso == NULL) return;
    prg_incidencia(*e.progreso, FALSO, FALSO, 0, "%s %u (%u %s %u)", expande("#94#").c_str(), k + 1,
                   *e.enviadas + 1, expande("#859#").c_str(), e.total);
}

// After a sheet was sent whole: CIERTO when the user closed the progress
// window, which stops the output there (the sheets sent stay).
static BOOL parada(const lumbra_composicion_t *c, const envio_t &e)
{
    (*e.enviadas)++;
    if (s_gancho != NULL && e.progreso != NULL && *e.progreso != NULL) s_gancho(*e.progreso, *e.enviadas);
    if (e.progreso == NULL || *e.progreso == NULL || !prg_cancelado(e.progreso)) return FALSO;
    anota(c, lumbra_texto(2564, std::to_string(*e.enviadas) + " / " + std::to_string(e.total)));
    return CIERTO;
}

static BOOL va(const envio_t &e, const cplano_t *p) { return !e.solo_marcados || p->marcado ? CIERTO : FALSO; }

static BOOL saca_dxf(const lumbra_composicion_t *c, const planarray_t *a, const formarray_t *formatos,
                     const formarray_t *falsos, const periferico_t *perif, std::vector<std::string> *escritos,
                     const envio_t &e)
{
    if (!ayuda_nombre_composicion_valido(c->nombre)) {
        anota(c, lumbra_texto(2553, c->nombre != NULL ? c->nombre : ""));
        return FALSO;
    }
    // LUMBRADIR: the DXF files are print files of a series in the
    // composition's folder there (SSSSNNNN.PRN), as a printer's are
    const char *lumbradir = getenv("LUMBRADIR");
    const BOOL a_serie = lumbradir != NULL && lumbradir[0] != '\0' ? CIERTO : FALSO;
    ayuda_serie_t serie;
    std::string fichero;
    std::string base = a_serie ? std::string(lumbradir) : std::string(perif->dxf.directorio);
    while (!base.empty() && (base.back() == '/' || base.back() == '\\')) base.pop_back();
    const std::string carpeta = base + "/" + c->nombre;
    if (a_serie) {
        if (!ayuda_nombre_salida(e.lote ? 1 : 0, c->nombre, "PRN", lumbradir, &serie, &fichero)) {
            anota(c, lumbra_texto(2562, carpeta));
            return FALSO;
        }
    } else {
        vdir_crea_directorios(carpeta.c_str());
        if (!vdir_existe_fichero(carpeta.c_str())) {
            anota(c, lumbra_texto(2552, carpeta));
            return FALSO;
        }
    }
    // The sheet is drawn in centimetres; the device's factor is its DXF units
    // a metre (1 metres, 100 centimetres, 1000 millimetres), as on its test
    // sheet, so every length is divided by 100 / factor.
    const double factor = perif->dxf.divEscala >= 1.0 ? perif->dxf.divEscala : 1.0;
    const texto_var_t *textos = static_cast<const texto_var_t *>(c->planos);
    const int16_t base_num = (int16_t)(a->base_numeracion > 0 ? a->base_numeracion : 0);
    const uint32_t n = planarray_num_planos(a);
    // batch: FILE<1 + place>; interactively the prefix and first number the
    // file-series dialog gives (FILE and 0 at first), asked again when the
    // user does not want earlier files of those names replaced
    std::string prefijo = "FILE";
    uint32_t inicio = e.lote ? 1 : 0;
    while (!e.lote && !a_serie) {
        DatosDlgFicheros serie_dlg;
        if (!dlgficmu_pide_ficheros(base.c_str(), c->nombre, "DXF", (int32_t)n, &serie_dlg)) return FALSO;
        prefijo = serie_dlg.prefijo;
        inicio = (uint32_t)serie_dlg.comenzandopor;
        BOOL hay = FALSO;
        for (uint32_t k = 0; k < n && !hay; k++)
            if (va(e, a->planos[k]))
                hay = vdir_existe_fichero(ayuda_nombre_fichero(carpeta, prefijo.c_str(), inicio + k, "DXF").c_str());
        if (!hay || di_DlogSiNoEntorno("#676#", "DXF") != 0) break;
    }
    BOOL primero = CIERTO;
    for (uint32_t k = 0; k < n; k++) {
        if (!va(e, a->planos[k])) continue;
        linea_hoja(e, k);
        if (a_serie && !primero && !ayuda_siguiente_nombre(&serie, &fichero)) fichero.clear();
        primero = FALSO;
        const std::string ruta = a_serie ? fichero : ayuda_nombre_fichero(carpeta, prefijo.c_str(), inicio + k, "DXF");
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
        if (parada(c, e)) return FALSO;
    }
    if (a_serie) ayuda_termina_serie(&serie);   // the earlier files no new one replaced
    if (!e.lote || a_serie) return CIERTO;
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
                           const formarray_t *falsos, uint16_t p, const envio_t &e, uint16_t copias)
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
    BOOL primero = CIERTO;
    for (uint32_t k = 0; k < n; k++) {
        const cplano_t *hoja = a->planos[k];
        if (!va(e, hoja)) continue;
        linea_hoja(e, k);
        for (uint16_t copia = 0; copia < (a_ficheros ? 1 : copias); copia++) {   // a print file holds one copy
            if (a_ficheros) {
                if (!primero && !ayuda_siguiente_nombre(&serie, &fichero)) fichero.clear();
                primero = FALSO;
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
        if (parada(c, e)) return FALSO;
    }
    if (a_ficheros) ayuda_termina_serie(&serie);   // the earlier files no new one replaced
    return CIERTO;
}

static BOOL saca(const lumbra_composicion_t *c, uint32_t k, std::vector<std::string> *escritos, const envio_t &e,
                 uint16_t copias)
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
    if (perif->tipo == PT_DXF) return saca_dxf(c, a, formatos, falsos, perif, escritos, e);
    if (perif->tipo == PT_IMPR_WIN) return saca_impresora(c, a, formatos, falsos, p, e, copias);
    anota(c, "#2555#");
    return FALSO;
}

BOOL opperife_saca_todos(const lumbra_composicion_t *c, uint32_t k, std::vector<std::string> *escritos)
{
    uint32_t enviadas = 0;
    return saca(c, k, escritos, envio_t{FALSO, CIERTO, NULL, 0, &enviadas}, 1);
}

BOOL opperife_saca_seleccionados(vplan_salida_t *salida, DlgLumbra_t *d)
{
    if (d == NULL || d->array_de_planos == NULL || planarray_num_marcados(d->array_de_planos) == 0) return FALSO;
    const BOOL lote = d->modo == BATCH_IMPRIMIR ? CIERTO : FALSO;
    const lista_perifericos_t *l = d->c->perifericos;
    const uint16_t p = d->array_de_planos->datos->periferico;
    uint16_t copias = 1;
    if (!lote && l != NULL && p < l->numero && l->lista[p].tipo == PT_IMPR_WIN && !dlgcopia_pide_copias(&copias))
        return FALSO;   // the copies' question cancelled: nothing sent
    // interactively a progress window names every sheet; closing it stops the output
    uint32_t enviadas = 0;
    progreso_t *prg = NULL;
    if (!lote) {
        prg = prg_crea_grande(NULL, NULL, expande("#92#").c_str());
        if (prg != NULL && p < l->numero)
            prg_incidencia(prg, FALSO, FALSO, 0, "%s %s", expande("#93#").c_str(), l->lista[p].nombre);
    }
    const BOOL ok = saca(d->c, d->grupo_actual, NULL,
                         envio_t{CIERTO, lote, prg != NULL ? &prg : NULL,
                                 planarray_num_marcados(d->array_de_planos), &enviadas},
                         copias);
    if (prg != NULL) prg_fin(prg);
    if (salida != NULL)
        for (cplano_t *h : d->array_de_planos->planos) cplano_marca(h, 0);
    return ok;
}

// "#310#" once when a marked sheet is of a made-to-measure size.
static void avisa_falsos(const DlgLumbra_t *d)
{
    for (const cplano_t *h : d->array_de_planos->planos)
        if (h->marcado && h->formato_de_plano < 0) {
            di_DlogInfoEntorno("#310#");
            return;
        }
}

BOOL opperife_saca_marcados(DlgLumbra_t *d)
{
    if (d == NULL || d->array_de_planos == NULL) return FALSO;
    avisa_falsos(d);
    const BOOL ok = opperife_saca_seleccionados(d->salida, d);
    return ok;
}

// ---------------------------------------------------------------- the output operation

static void marca_todos(DlgLumbra_t *d, uint16_t valor)
{
    for (cplano_t *h : d->array_de_planos->planos) cplano_marca(h, valor);
}

static void comienzo(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosK)
{
    opcomp_comienzo(rcp, salida, datos, datosK);
    DlgLumbra_t *d = opcomp_dlg(datos);
    if (d == NULL || d->array_de_planos == NULL) {
        rcpopc_Finalizar(rcp);
        return;
    }
    sonido_pitido(0);
    marca_todos(d, 0);
    int16_t todos = 1;
    if (!dlgselec_pide_seleccion(&todos)) {
        rcpopc_Finalizar(rcp);
        return;
    }
    if (todos != 1) return;   // the user marks the sheets
    marca_todos(d, 1);
    avisa_falsos(d);
    opperife_saca_seleccionados(salida, d);
    rcpopc_Finalizar(rcp);
}

static int16_t fin(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosK)
{
    DlgLumbra_t *d = opcomp_dlg(datos);
    if (d != NULL && d->array_de_planos != NULL) {
        const BOOL habia = planarray_num_marcados(d->array_de_planos) > 0 ? CIERTO : FALSO;
        marca_todos(d, 0);
        if (habia) dlgcomp_redibuja(d);
    }
    return opcomp_fin(rcp, salida, datos, datosK);
}

static void marca(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    DlgLumbra_t *d = opcomp_dlg(datos);
    uint32_t i = PLANARRAY_NINGUNO;
    if (d == NULL || punto == NULL || opcomp_elige(d, punto->x, punto->y, &i, NULL, NULL) == OPCOMP_FUERA) return;
    cplano_t *h = d->array_de_planos->planos[i];
    cplano_marca(h, h->marcado ? 0 : 1);
    dlgcomp_redibuja(d);
}

rcpOpc *opperife_crea(void)
{
    return rcpselec_Crear(OPC_PERIFERICO, NULL, comienzo, fin, marca, NULL, NULL, NULL, NULL, NULL);
}

// ---------------------------------------------------------------- the composition entry's slot

static BOOL lanza(const lumbra_composicion_t *c)
{
    if (c == NULL || c->composicion == NULL || c->composicion->planoarrays.empty()) return FALSO;   // nothing to show
    DlgLumbra_t *d = dlgcomp_crea(c);
    if (d == NULL) {   // the dialog's resource is not there
        anota(c, "#2543#");
        return FALSO;
    }
    return dlgcomp_ejecuta(d);
}

void dlgcomp_registra(void) { lumbra_registra_dialogo(lanza); }
