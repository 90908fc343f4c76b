// TRABEX's batch plans ("/IMPRIMIR") on the example job with a load plan of
// groups 1 and 2: each group's loads are drawn once a load hypothesis
// ("PL01<gg><ii>", titles "... Cr.<i>"), the composition list announces the
// drawings its family holds, and each drawing's plot file holds the values of
// that hypothesis' loads only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "planos.h"
#include "planos_en_lote.h"
#include "prueba_fpl.h"
#include "prueba_perifericos.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "tipopl.h"
#include "tplcaj.h"
#include "tplopc.h"
#include "unidad_trabex.h"
#include "velkspy.h"
#include "ventanas_sesion.h"

namespace {

class TrabexPlanosDeCargas : public UnidadEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    // One load plan of groups 1 to 2 at 1:50 on device 2; in a test run the
    // floor plan types are the complete plan and the loads plan (type 1).
    void escribe_lista()
    {
        plano_t p = {};
        p.tipo = PLANO_CARGAS;
        tpl_plano_por_defecto(&p, 1);
        p.periferico = 2;
        p.dibujar = CIERTO;
        p.u.pl_planta.inicial = 1;
        p.u.pl_planta.final = 2;
        p.u.pl_planta.divEscala = 50;
        p.u.pl_planta.numPlanoTipo = 1;
        ASSERT_TRUE(prueba_graba_un_plano(p));
    }
};

// The example's loads (tools/velkejem): group 1 a line load of 0.8 in
// hypothesis 1; group 2 the same line load, a point load of 2.0 in
// hypothesis 1 and a surface load of 0.2 in hypothesis 2.  So group 1 has one
// drawing and group 2 two, hypothesis 1 (point loads come first) then 2.  The
// loads plan type asks for the loads legend: each drawing's first part is the
// group's legend "CG01<gg>00" (one file a group), with the three symbols for
// the value 1 in the job's units and the group's two uniform loads (0 in the
// example).
TEST_P(TrabexPlanosDeCargas, UnDibujoPorHipotesisDeCadaGrupo)
{
    VENTANAS_DE_SESION(GetParam());
    prueba_instala_perifericos(unidad);
    escribe_lista();
    ResultadoSesion r = prueba_planos_en_lote(unidad, "/IMPRIMIR", GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    const std::string texto = UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));
    const std::vector<std::string> l = prueba_lineas(texto);
    // families (their drawing counts), drawings (their part counts), the parts' titles and plot files
    std::vector<std::string> familias, partes;
    std::vector<std::pair<std::string, std::string>> ficheros;
    for (size_t i = 0; i < l.size(); i++) {
        if (l[i].find(", 0., 0., ") != std::string::npos) familias.push_back(l[i].substr(0, l[i].find(',')));
        if (i > 0 && l[i].find("EJEMPLO.TMP") != std::string::npos)
            ficheros.push_back({l[i - 1], l[i].substr(l[i].find_last_of('\\') + 1)});
        if (i > 1 && l[i].rfind("Plano de cargas Gr.", 0) == 0 && l[i].find(" Cr.") == std::string::npos &&
            l[i + 1].find("EJEMPLO.TMP") == std::string::npos)
            partes.push_back(l[i - 1]);
    }
    EXPECT_EQ(familias, (std::vector<std::string>{"1", "2"})) << texto;
    EXPECT_EQ(partes, (std::vector<std::string>{"2", "2", "2"})) << texto;
    EXPECT_EQ(ficheros, (std::vector<std::pair<std::string, std::string>>{
                            {"Plano de cargas Gr.1", "CG010100.FPL"},
                            {"Plano de cargas Gr.1 Cr.0", "PL010100.FPL"},
                            {"Plano de cargas Gr.2", "CG010200.FPL"},
                            {"Plano de cargas Gr.2 Cr.0", "PL010200.FPL"},
                            {"Plano de cargas Gr.2", "CG010200.FPL"},
                            {"Plano de cargas Gr.2 Cr.1", "PL010201.FPL"}}));

    // each printed sheet (one a drawing) holds the values of its hypothesis' loads only, and its legend
    std::multiset<std::set<std::string>> hojas;
    std::multiset<std::string> grupos;
    for (const auto &e : std::filesystem::directory_iterator(unidad.en("CAD/VELK3D/EJEMPLO"))) {
        // ezdxf reads the sheet without an audit error and finds the load values among its texts
        const std::string orden =
            "/usr/bin/python3 -c \"import sys, ezdxf; d = ezdxf.readfile(sys.argv[1]); "
            "t = [x.dxf.text for x in d.modelspace() if x.dxftype() == 'TEXT']; "
            "sys.exit(1 if d.audit().has_errors or '1.00' not in t else 0)\" '" +
            e.path().string() + "'";
        EXPECT_EQ(std::system(orden.c_str()), 0) << e.path();
        const std::vector<std::string> dxf = prueba_lineas(UnidadPrueba::lee(e.path()));
        std::set<std::string> valores;
        std::vector<std::string> textos;
        for (size_t i = 0; i + 1 < dxf.size(); i += 2)
            if (dxf[i] == "  1" || dxf[i] == "1") {
                textos.push_back(dxf[i + 1]);
                if (!dxf[i + 1].empty() && isdigit((unsigned char)dxf[i + 1][0])) valores.insert(dxf[i + 1]);
            }
        hojas.insert(valores);
        const auto g = std::find_if(textos.begin(), textos.end(), [](const std::string &t) { return t.rfind("Grupo: ", 0) == 0; });
        ASSERT_NE(g, textos.end()) << e.path();
        grupos.insert(*g);
        ASSERT_LT(g + 11, textos.end());
        EXPECT_EQ(std::vector<std::string>(g + 1, g + 10),
                  (std::vector<std::string>{"Leyenda de cargas", "Carga lineal", "Carga puntual", "Carga superficial",
                                            "1.00", "(t/m)", "1.00", "(t)", "1.00"}));
        EXPECT_EQ((g + 11)->rfind("Carga muerta = 0 t/m", 0), 0u) << *(g + 11);
    }
    EXPECT_EQ(hojas, (std::multiset<std::set<std::string>>{{"0.80", "1.00"}, {"0.80", "1.00", "2.00"},
                                                           {"0.20", "1.00"}}));
    EXPECT_EQ(grupos, (std::multiset<std::string>{"Grupo: Planta 1", "Grupo: Plantas 2 y 3", "Grupo: Plantas 2 y 3"}));
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexPlanosDeCargas, ::testing::Values("headless", "x11"));

}   // namespace
