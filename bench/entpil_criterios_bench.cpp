// The criteria pages of a large job opened headless, every row of every
// page run once with its dialog accepted, then the page left: a job with 50
// beam series of each kind, a lattice-girder list of 200 widths and 60
// kinds of beam error; then the montage table editor over 100 installed
// tables of its series.  (The other table pages open the editors of the
// tables module, which run without the criteria dialogs' observer: they
// are left out.)  Aim: the whole run under 1 s.  Prints the time of
// each page, the total and the time of the installed-table scan.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "banco_unidad.h"
#include "critdisp.h"
#include "datmater.h"
#include "dgarmon.h"
#include "dgtcomun.h"
#include "dlginfo.h"
#include "dlgpre.h"
#include "ep2menu.h"
#include "errvig.h"
#include "hseries.h"
#include "obra.h"
#include "opccalc.h"
#include "prueba_obra.h"
#include "prueba_pantalla_planta.h"
#include "recurgen.h"
#include "tablamon.h"
#include "tabgen.h"
#include "tabrec.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// The page being run: its title (expanded), its rows and the next row.
std::string s_pagina;
int s_filas = 0, s_fila = 0;
long s_eventos = 0, s_dialogos = 0;

int16_t hecho(qdlog, qevt)
{
    // a dialog that refused to close on its acceptance is left
    if (++s_eventos > 20000) dlg_TerminaDlog(0);
    return 1;
}

// The page: its next row, or left once every row ran; any other dialog or
// box accepted.
int16_t responde(qdlog d, qevt)
{
    if (d->func == hecho) return 1;
    dlg_SetFuncDlog(d, hecho);
    s_eventos = 0;
    if (++s_dialogos > 5000) {   // a page not recognised would run its first row for ever
        dlg_TerminaDlog(0);
        return 1;
    }
    const std::string titulo = d->titulo != nullptr ? d->titulo : "";
    if (titulo == s_pagina && d->id != DGARMON_DIALOGO) {   // the foundation editor bears its page's title
        if (s_fila < s_filas) {
            qitem it = dlg_GetItem(d, (int16_t)s_fila++);
            if (it != nullptr && it->func != nullptr) it->func(d, it, nullptr);
        } else {
            dlg_TerminaDlog(0);
        }
        return 1;
    }
    dlg_TerminaDlog(1);
    return 1;
}

double pagina(const char *titulo, int filas, const std::function<void()> &fn)
{
    // the slab pages' titles are the floor catalog's
    char *t = strcmp(titulo, "#142#") == 0 ? msg_expande_catalogo(ERRVIG_CATALOGO, titulo)
                                                                             : msg_expande(titulo);
    s_pagina = t != nullptr ? t : "";
    if (t != nullptr) msg_libera(t);
    s_filas = filas;
    s_fila = 0;
    const auto a = reloj::now();
    fn();
    return ms(a, reloj::now());
}

void series(lista_series_vigas_t *l, uint16_t n)
{
    l->serie = (serie_vigas_t *)mem_realloc(l->serie, n * sizeof(serie_vigas_t));
    for (uint16_t i = l->numSeries; i < n; i++) hseries_copia_serie(&l->serie[i], &l->serie[0]);
    l->numSeries = n;
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "Q8W", "BRALDEN"});
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    dmater_libera();
    prueba_registra_servicios_entpil();
    obra_t obra{};
    obra_crea(&obra, CIERTO, CIERTO);
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);
    res_InicRecursos(EP_RECURSOS, 1);
    di_PonObservador(responde, nullptr);
    critdisp_pon_observador(responde);
    dlgpre_pon_observador(responde);

    series(&obra.datosRes.VigasNormales, 50);
    series(&obra.datosRes.VigasCimentacion, 50);
    opcVigas_t *v = obra.datosRes.opcVigas;
    if (v->viga_celosia != nullptr) mem_free(v->viga_celosia);
    v->num_anchos_vigas_celosia = 200;
    v->viga_celosia = (viga_celosia_t *)mem_calloc(200, sizeof(viga_celosia_t));
    for (uint16_t i = 0; i < 200; i++) v->viga_celosia[i] = {0.10 + i * 0.01, 1, (uint16_t)(2 + i % 5)};
    if (v->errores->error != nullptr) mem_free(v->errores->error);
    *v->errores = errvigas_t{0, nullptr};
    for (int k = 1; k <= 60; k++) errvig_asigna(k, ERRVIGA_GRAVE, v->errores);
    std::printf("job: %u and %u beam series, %u lattice widths, %u error kinds\n", obra.datosRes.VigasNormales.numSeries,
                obra.datosRes.VigasCimentacion.numSeries, v->num_anchos_vigas_celosia, errvig_numero_errores(v->errores));

    opcVigas_t *dv = opccalc_opcvigas_defecto(obra.normaHorm);
    opcPil_t *dp = opccalc_opcpil_defecto(obra.normaHorm);
    obra_t *o = &obra;
    struct {
        const char *nombre, *titulo;
        int filas;
        std::function<void()> fn;
    } paginas[] = {
        {"column criteria", "#810#", 7, [&] { critdisp_pilares(o, dp); }},
        {"column calculation", "#778#", 7, [&] { critdisp_pilares_calculo(o->datosRes.opcPil, dp); }},
        {"column ties", "", 0, [&] { critdisp_estribos_pilares(o->datosRes.opcPil, dp); }},
        {"beam criteria", "#765#", 6, [&] { critdisp_vigas(v, dv); }},
        {"top bars", "#1101#", 3, [&] { critdisp_negativos_vigas(v, dv); }},
        {"bottom bars", "#1513#", 2, [&] { critdisp_positivos_vigas(v, dv); }},
        {"stirrups", "#1090#", 4, [&] { critdisp_estribos_vigas(v, dv); }},
        {"montage", "", 0, [&] { critdisp_montaje_vigas(v, dv); }},
        {"slab options", "#142#", 12, [&] { critdisp_opciones_losas(o, dv); }},
        {"bar length", "#1421#", 2, [&] { critdisp_longitud_barras_mermas(o->normaHorm); }},
        {"montage tables", "#1649#", 2, [&] { critdisp_tablas_montaje(o, 49, CIERTO); }},
    };
    double total = 0;
    for (auto &p : paginas) {
        const double t = pagina(p.titulo, p.filas, p.fn);
        total += t;
        std::printf("  %-20s %8.1f ms\n", p.nombre, t);
    }

    // 100 installed montage tables of series 0
    tabla_armado_t *t = *dgtcomun_tabla_tipo(&obra.datosRes, TABLA_ARM_MONTAJE_NORMALES, 0);
    const serie_diametros_t *b = dgtcomun_diametros_tabla(&obra.datosRes, TABLA_ARM_MONTAJE_NORMALES, 0);
    const serie_diametros_t *e = &obra.datosRes.serie[tab_serie_estr(t)];
    char nombre[32];
    for (uint16_t i = 0; i < TAB_MAX_TABLAS; i++) {
        tabla_armado_t *c = tab_copia(t);
        snprintf(nombre, sizeof nombre, "Tabla %u", (unsigned)i);
        cad_libera(c->nombre);
        c->nombre = cad_duplica(nombre);
        (void)tablamon_guarda(i, obra.normaHorm, c, b, e, FALSO, FALSO, FALSO);
        tab_libera(c);
    }
    s_pagina.clear();
    const auto a = reloj::now();
    (void)dgarmon_tabla(&obra.datosRes, 0, FALSO, obra.normaHorm, FALSO);
    const double editor = ms(a, reloj::now());
    total += editor;
    std::printf("  %-20s %8.1f ms (100 installed tables listed)\n", "montage editor", editor);
    if (s_dialogos > 5000) std::printf("a page was not recognised: its run was cut short\n");
    std::printf("whole run: %.1f ms (aim: under 1000 ms) %s\n", total, total < 1000 ? "met" : "MISSED");

    critdisp_pon_observador(nullptr);
    dlgpre_pon_observador(nullptr);
    di_PonObservador(nullptr, nullptr);
    opccalc_libera_opcvigas(dv);
    opccalc_libera_opcpil(dp);
    pantalla_planta_cierra(&pantalla);
    obra_libera(&obra);
    dmater_libera();
    return 0;
}
