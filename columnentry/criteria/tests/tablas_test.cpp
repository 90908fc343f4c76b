// Tests of the criteria pages of the job's reinforcement tables: each row
// of a page, and each single-table button, opens the editor of its table
// on the job (normal or foundation kind, the series given); a row whose
// table the job lacks opens nothing; the page is shown again until it is
// cancelled.
#include "critdisp.h"

#include "../../../tables/dialogos/tests/prueba_editores.h"

#include <functional>
#include <string>
#include <vector>

#include "dgarmon.h"
#include "dgtabaco.h"
#include "dgtablo.h"
#include "dgtarpi.h"
#include "dgtpanta.h"
#include "dgtpiel.h"
#include "dgtreti.h"
#include "dgtuni.h"
#include "dgtvest.h"
#include "dgtviga.h"

namespace {

struct abierto_t {
    int16_t id;
    std::string titulo;
};
std::vector<abierto_t> s_abiertos;

// The editor shown is noted and cancelled.
void anota_y_cancela()
{
    qdlog d = dlg_GetDlogPtr();
    s_abiertos.push_back({d != nullptr ? d->id : (int16_t)-1, d != nullptr && d->titulo != nullptr ? d->titulo : ""});
    dlg_TerminaDlog(0);
}

class Tablas : public PruebaEditores {
protected:
    // Runs the page with its rows chosen in turn (then cancelled: the
    // button after the rows), each editor noted; the ids opened.
    std::vector<int16_t> pagina(std::vector<int> filas, int numFilas, const std::function<void()> &fn)
    {
        s_abiertos.clear();
        cajas_botones.clear();
        for (int f : filas) cajas_botones.push_back(f - 1);
        cajas_botones.push_back(numFilas);
        std::vector<std::function<void()>> pasos;
        for (size_t i = 0; i < filas.size() * 3; i++) pasos.push_back([] {
            qdlog d = dlg_GetDlogPtr();
            if (d != nullptr && d->id >= 3000) anota_y_cancela();
        });
        corre(pasos, [&] {
            fn();
            return (int16_t)0;
        });
        std::vector<int16_t> ids;
        for (const auto &a : s_abiertos) ids.push_back(a.id);
        return ids;
    }
    // A single-table button (no page).
    std::vector<int16_t> boton(const std::function<void()> &fn)
    {
        s_abiertos.clear();
        corre({anota_y_cancela}, [&] {
            fn();
            return (int16_t)0;
        });
        std::vector<int16_t> ids;
        for (const auto &a : s_abiertos) ids.push_back(a.id);
        return ids;
    }
};

TEST_F(Tablas, CadaFilaAbreSuEditor)
{
    obra_t *o = &obra_;
    struct {
        const char *nombre;
        std::vector<int> filas;
        int numFilas;
        std::function<void()> fn;
        std::vector<int16_t> ids;
    } casos[] = {
        {"pilares", {1, 2, 3}, 3, [o] { critdisp_tablas_pilares(o); },
         {DGTARPI_DIALOGO, DGTPANTA_DIALOGO, DGTPANTA_DIALOGO}},
        {"superiores de forjados", {1, 2, 3}, 3, [o] { critdisp_tablas_superiores_forjados(o); },
         {DGTRETI_DIALOGO, DGTABACO_DIALOGO, DGTUNI_DIALOGO}},
        {"inferiores de forjados", {2, 1}, 2, [o] { critdisp_tablas_inferiores_forjados(o); },
         {DGTABACO_DIALOGO, DGTRETI_DIALOGO}},
        {"vigas", {1, 2, 3, 4}, 4, [o] { critdisp_tablas_vigas(o, 0, FALSO); },
         {DGTVIGA_DIALOGO, DGTVIGA_DIALOGO, DGTVIGA_DIALOGO, DGTVIGA_DIALOGO}},
        {"vigas de cimentacion", {4}, 4, [o] { critdisp_tablas_vigas(o, 0, CIERTO); }, {DGTVIGA_DIALOGO}},
        {"montaje", {1, 2}, 2, [o] { critdisp_tablas_montaje(o, 0, FALSO); }, {DGARMON_DIALOGO, DGARMON_DIALOGO}},
        {"montaje de cimentacion", {2}, 2, [o] { critdisp_tablas_montaje(o, 0, CIERTO); }, {DGARMON_DIALOGO}},
    };
    for (auto &c : casos) {
        EXPECT_EQ(pagina(c.filas, c.numFilas, c.fn), c.ids) << c.nombre;
        EXPECT_TRUE(cajas_botones.empty()) << c.nombre << ": the page was not shown again after each editor";
    }
    // the montage tables of foundation beams are titled by their page's text
    pagina({1}, 2, [o] { critdisp_tablas_montaje(o, 0, CIERTO); });
    ASSERT_EQ(s_abiertos.size(), 1u);
    EXPECT_EQ(s_abiertos[0].titulo, msg_texto(TAB_CATALOGO, 1649));
}

TEST_F(Tablas, BotonesDeUnaTabla)
{
    obra_t *o = &obra_;
    struct {
        const char *nombre;
        std::function<void()> fn;
        int16_t id;
    } casos[] = {
        {"inferiores de vigas", [o] { critdisp_tablas_inferiores_vigas(o, 0, FALSO); }, DGTVIGA_DIALOGO},
        {"estribos", [o] { critdisp_tablas_estribos(o, 0, CIERTO); }, DGTVEST_DIALOGO},
        {"piel", [o] { critdisp_tablas_piel(o, 0, FALSO); }, DGTPIEL_DIALOGO},
        {"punzonamiento", [o] { critdisp_tablas_punzonamiento(o, CIERTO); }, DGTPIEL_DIALOGO},
        {"losas superiores", [o] { critdisp_tablas_losas_superiores(o, FALSO); }, DGTABLO_DIALOGO},
        {"losas inferiores", [o] { critdisp_tablas_losas_inferiores(o, CIERTO); }, DGTABLO_DIALOGO},
    };
    for (auto &c : casos) EXPECT_EQ(boton(c.fn), std::vector<int16_t>{c.id}) << c.nombre;
}

// A job without wall tables: their rows open nothing and the page stays.
TEST_F(Tablas, SinTablaNoSeAbreNada)
{
    for (tabla_armado_t **t : {&datos()->tablaPantH, &datos()->tablaPantV}) {
        tab_libera(*t);
        *t = nullptr;
    }
    obra_t *o = &obra_;
    EXPECT_EQ(pagina({2, 3, 1}, 3, [o] { critdisp_tablas_pilares(o); }), std::vector<int16_t>{DGTARPI_DIALOGO});
    EXPECT_TRUE(cajas_botones.empty());
}

}   // namespace
