// prueba_tipos_pantalla.h - what the shear-wall type editor's and the
// placed-wall dialog's tests share: the column dialogs' headless screen
// (dialogos_prueba.h), a job of groups of 1, 1, 3 and 1 floors (floors 1,
// 2, 3-5, 6) with shear-wall types and placed walls made as the editor
// leaves them, the thickness dialog answered by a queue of its own, and
// the bytes of the job's types as the job file holds them.  Header only.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "bucledlg.h"
#include "cotas.h"
#include "cotpant.h"
#include "cpant.h"
#include "datmater.h"
#include "dialogos_prueba.h"
#include "dimpanta.h"
#include "geoobra.h"
#include "listaitm.h"
#include "obra.h"
#include "obracond.h"
#include "obragrup.h"
#include "plat_caja.h"
#include "prueba_bytes.h"
#include "prueba_grupos_obra.h"
#include "prueba_informes.h"
#include "prueba_pixel_dialogo.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"

// The thickness dialog's answers: each opening takes the next one (none
// left: accepted as it opened).
inline std::deque<std::function<void(qdlog)>> &respuestas_espesores()
{
    static std::deque<std::function<void(qdlog)>> r;
    return r;
}
inline int &aperturas_espesores()
{
    static int n = 0;
    return n;
}
inline int16_t observador_espesores(qdlog d, qevt)
{
    static qdlog visto = nullptr;
    if (d == visto) return 1;   // one answer an opening
    visto = d;
    aperturas_espesores()++;
    std::deque<std::function<void(qdlog)>> &r = respuestas_espesores();
    if (r.empty()) {
        dlg_TerminaDlog(1);
    } else {
        auto f = r.front();
        r.pop_front();
        f(d);
    }
    visto = nullptr;
    return 1;
}
// A cell of the thickness dialog's list edited as the user types it.
inline void edita_espesor(qdlog d, int16_t fila, int16_t col, float v)
{
    qlista l = li_Lista(dlg_GetItem(d, 1));
    l->funcCambio(1, fila, col, &v);
}

// The pixels of item id, drawn again, that differ from its background
// (the pixel margen inside its top left corner), margen pixels inside its
// frame; columna >= 0 counts that column of the item only (from its left).
inline int tinta_en_item(qdlog d, int16_t id, int margen = 4, int columna = -1)
{
    qitem it = dlg_GetItem(d, id);
    dlg_RedibujaItem(d, it);
    const rect16_t r = it->ritem;
    const plat_color_t fondo = prueba_pixel_dialogo(d, r.left + margen, r.top + margen);
    int n = 0;
    for (int y = r.top + margen; y < r.bottom - margen; y++)
        for (int x = r.left + margen; x < r.right - margen; x++) {
            if (columna >= 0 && x != r.left + columna) continue;
            if (prueba_pixel_dialogo(d, x, y) != fondo) n++;
        }
    return n;
}

// The rows of item id (margen pixels inside its frame) of which more than
// a quarter of the width is ink: the horizontal lines drawn in it.
inline int lineas_horizontales(qdlog d, int16_t id, int margen = 4)
{
    qitem it = dlg_GetItem(d, id);
    dlg_RedibujaItem(d, it);
    const rect16_t r = it->ritem;
    const plat_color_t fondo = prueba_pixel_dialogo(d, r.left + margen, r.top + margen);
    int lineas = 0;
    for (int y = r.top + margen; y < r.bottom - margen; y++) {
        int n = 0;
        for (int x = r.left + margen; x < r.right - margen; x++)
            if (prueba_pixel_dialogo(d, x, y) != fondo) n++;
        if (4 * n > r.right - r.left) lineas++;
    }
    return lineas;
}

class PruebaTiposPantalla : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        std::error_code ec;
        const std::filesystem::path org = std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "CONFIG";
        std::filesystem::create_directories(unidad.en("usr/VELK/CONFIG"), ec);
        std::filesystem::copy(org, unidad.en("usr/VELK/CONFIG"),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
        conf_lee_internacional(NULL);
        internacional_ = Internacional;
        Internacional.idioma = 1;
        pantalla_dialogos_abre(unidad, &pantalla_);
        guion_reinicia();
        respuestas_espesores().clear();
        aperturas_espesores() = 0;
        dimpanta_pon_observador(observador_espesores);
        obra_crea(&o, CIERTO, FALSO);
        for (uint16_t n : {1, 1, 3, 1}) prueba_grupo_de_plantas(&o, n);
    }
    void TearDown() override
    {
        dimpanta_pon_observador(nullptr);
        obra_libera(&o);
        pantalla_dialogos_cierra(&pantalla_);
        Internacional = internacional_;
        dmater_libera();
        PruebaCajas::TearDown();
    }

    // A type named nombre from gpi to gpf whose segments join the points
    // given, each pair (i, j) of indices; izq / der mm on every floor.
    uint16_t tipo(const char *nombre, uint16_t gpi, uint16_t gpf, const std::vector<std::pair<double, double>> &xy,
                  const std::vector<std::pair<uint16_t, uint16_t>> &tramos, uint16_t izq = 150, uint16_t der = 100)
    {
        geo_t *g = cotpant_crea_cotas(TG_PANTALLA, &cpant_ganchos_pantalla, &cpant_ganchos_anchos, &o);
        pantalla_t *p = geo_pantalla(g);
        cad_libera(p->nombre);
        p->nombre = cad_duplica(nombre);
        p->gpi = gpi;
        p->gpf = gpf;
        obra_plantas_de_grupos(&o, gpi, gpf, &p->primeraPlanta, &p->numPlantas);
        const cota_ref_t nulo = cota_punto_nulo();
        for (const auto &q : xy) cota_anyade_coord(&nulo, q.first, &nulo, q.second, NULL, NULL, &g->PunBase, 0);
        for (const auto &t : tramos)
            cota_anyade_seg(cota_ref(t.first, CIERTO), cota_ref(t.second, CIERTO), cpant_crea_anchos(p->numPlantas, izq, der),
                            CIERTO, NULL, &g->SegBase);
        const uint16_t n = o.pantallas->numGeoTipo;
        geo_pon_tipo(o.pantallas, n, g, &o);
        cotpant_libera_cotas(g);
        mem_free(g);
        return n;
    }
    uint16_t recta(const char *nombre, uint16_t gpi = 0, uint16_t gpf = 4)
    {
        return tipo(nombre, gpi, gpf, {{0, 0}, {4, 0}}, {{0, 1}});
    }
    // A placed wall of type t at a new job point (x, y).
    uint16_t coloca(uint16_t t, const char *ref, double x, double y, char base = 'C')
    {
        const cota_ref_t nulo = cota_punto_nulo();
        BOOL *asoc = cota_crea_asoc(FALSO, o.puntos->numAsoc);
        const uint16_t p = cota_anyade_coord(&nulo, x, &nulo, y, NULL, asoc, &o.puntos->PunBase, o.puntos->numAsoc);
        geoUsada_t u;
        obra_pantusada_defecto(&o, &u);
        u.geoTipo = t;
        cad_libera(u.pantUsada.ref);
        u.pantUsada.ref = cad_duplica(ref);
        u.pantUsada.cimentacion_o_apeo = base;
        const uint16_t i = obra_inserta_pantusada(&o, &u, p);
        obra_libera_geousada(&o, &u);
        return i;
    }
    // The groups whose set holds the job point punto.
    std::vector<uint16_t> grupos_del_punto(uint16_t punto) const
    {
        std::vector<uint16_t> v;
        const cota_punto_t *q = &o.puntos->PunBase.lista[punto];
        for (uint16_t a = 0; a < o.puntos->numAsoc; a++)
            if (q->asoc != NULL && q->asoc[a]) v.push_back(a);
        return v;
    }
    // The job's types as the job file holds them.
    std::string bytes_tipos() const
    {
        std::string b;
        for (uint16_t i = 0; i < o.pantallas->numGeoTipo; i++)
            b += escribe([&](FILE *f) { cotpant_graba_cotas(&o.pantallas->geoTipo[i], f); });
        return b;
    }
    std::vector<uint16_t> izq(const geo_t *g, uint16_t s) const
    {
        const anchos_t *a = (const anchos_t *)g->SegBase.lista[s].datos;
        return std::vector<uint16_t>(a->anchoIzq, a->anchoIzq + a->numPlantas);
    }
    std::vector<uint16_t> der(const geo_t *g, uint16_t s) const
    {
        const anchos_t *a = (const anchos_t *)g->SegBase.lista[s].datos;
        return std::vector<uint16_t>(a->anchoDer, a->anchoDer + a->numPlantas);
    }
    static void pulsa(qdlog d, int16_t id)
    {
        qitem it = dlg_GetItem(d, id);
        it->func(d, it, NULL);
    }

    obra_t o{};
    pantalla_planta_t pantalla_;
    decltype(Internacional) internacional_;
};
