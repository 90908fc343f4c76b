// TRABEX's batch plans ("/COMPONER", "/IMPRIMIR") on the example job with a
// plan list of one setting-out plan of groups 1 and 2 by group on the DXF
// device: each group's setting-out sheet is drawn under "RE01GR<gg>" and
// entered into the composition list with its title, the composition places
// both, and the printed DXF sheets (read by ezdxf) carry the setting-out
// lines' layer and names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "lumbra.h"
#include "planos.h"
#include "prueba_perifericos.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "tipopl.h"
#include "tplcaj.h"
#include "tplopc.h"
#include "planos_en_lote.h"
#include "unidad_trabex.h"
#include "velkspy.h"
#include "ventanas_sesion.h"

namespace {

class TrabexReplanteo : public UnidadEjemplo {
protected:
    // The job's plan list: one setting-out plan of groups 1 to 2, by group,
    // column positions, fixed points and names, on device 2 (the DXF file).
    void escribe_lista()
    {
        plano_t p = {};
        p.tipo = PLANO_REPLANTEO;
        tpl_plano_por_defecto(&p, 1);
        p.periferico = 2;
        p.dibujar = CIERTO;
        p.u.pl_replanteo.por_grupo = 1;
        p.u.pl_replanteo.primero = 1;
        p.u.pl_replanteo.ultimo = 2;
        p.u.pl_replanteo.divEscala = 50;
        p.u.pl_replanteo.pos_pilares = 1;
        p.u.pl_replanteo.punto_fijo_pilares = 1;
        p.u.pl_replanteo.ref_pilares = 1;
        ASSERT_TRUE(prueba_graba_un_plano(p));
    }
    ResultadoSesion compone(const char *orden, const char *ventanas = "headless")
    {
        return prueba_planos_en_lote(unidad, orden, ventanas);
    }
};

// The composition list holds two families, each a drawing "Replanteo Gr.<g>"
// whose floor part names its sheet RE01GR<gg>.FPL; the composition read
// back places exactly those two sheets.
TEST_F(TrabexReplanteo, LasHojasDeReplanteoDeCadaGrupoEnLaComposicion)
{
    prueba_instala_perifericos(unidad);
    escribe_lista();
    ResultadoSesion r = compone("/COMPONER");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    EXPECT_NE(r.ficheros[MENSAJES].find("Composici\xA2n de planos terminada"), std::string::npos)
        << r.ficheros[MENSAJES];
    const std::vector<std::string> l = prueba_lineas(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST")));
    ASSERT_GT(l.size(), 10u);
    EXPECT_EQ(l[4], "2");   // two families, one a group
    int dibujos = 0, partes = 0;
    for (size_t i = 0; i + 1 < l.size(); i++) {
        if (l[i] == "Replanteo Gr.1" || l[i] == "Replanteo Gr.2") {
            const std::string g = l[i].substr(l[i].size() - 1);
            if (l[i + 1].find(".FPL") != std::string::npos) {
                partes++;
                EXPECT_NE(l[i + 1].find("RE01GR0" + g + ".FPL"), std::string::npos) << l[i + 1];
            } else {
                dibujos++;
            }
        }
    }
    EXPECT_EQ(dibujos, 2);
    EXPECT_EQ(partes, 2);
    std::vector<lumbra_distribucion_leida_t> leida;
    std::string error;
    ASSERT_TRUE(lumbra_lee_composicion("/usr/VELK/Q8W/DATOS", &leida, &error)) << error;
    ASSERT_EQ(leida.size(), 1u);
    std::set<std::string> vistos;
    for (const lumbra_hoja_leida_t &h : leida[0].hojas)
        for (const lumbra_dibujo_leido_t &d : h.dibujos)
            if (d.fichero.size() >= 12) vistos.insert(d.fichero.substr(d.fichero.size() - 12));
    EXPECT_EQ(vistos, (std::set<std::string>{"RE01GR01.FPL", "RE01GR02.FPL"}));
}

// "/IMPRIMIR": the sheets sent to the DXF device; ezdxf reads each file
// with no audit error.  Each of the 14 columns of a group (P1..P13 and the
// shear wall's part) has its fixed-point mark on each sheet, a circle on
// the setting-out dimension layer; the example has no setting-out lines, so
// no position dimension.  The columns' names follow the plan's own option
// (names on): P1..P13 once on each of the two sheets, the shear wall's
// part unnamed.
TEST_F(TrabexReplanteo, LasHojasImpresasLlevanLasLineasDeReplanteo)
{
    prueba_instala_perifericos(unidad);
    escribe_lista();
    ResultadoSesion r = compone("/IMPRIMIR");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    const std::filesystem::path cad = unidad.en("CAD/VELK3D/EJEMPLO");
    const std::filesystem::path salida = unidad.en("capas.txt");
    for (int n = 1; std::filesystem::exists(cad / ("FILE" + std::to_string(n) + ".DXF")); n++) {
        const std::filesystem::path f = cad / ("FILE" + std::to_string(n) + ".DXF");
        const std::string orden =
            "/usr/bin/python3 -c \"import sys, ezdxf; d = ezdxf.readfile(sys.argv[1]); "
            "f = open(sys.argv[2], 'a'); "
            "[f.write('%s|%s\\n' % (e.dxf.layer, e.dxf.text if e.dxftype() in ('TEXT', 'MTEXT') else e.dxftype())) "
            "for e in d.modelspace()]; f.close(); "
            "sys.exit(1 if d.audit().has_errors else 0)\" '" + f.string() + "' '" + salida.string() + "'";
        EXPECT_EQ(std::system(orden.c_str()), 0) << f;
    }
    int marcas = 0, otras = 0;
    std::map<std::string, int> nombres;
    for (const std::string &e : prueba_lineas(UnidadPrueba::lee(salida))) {
        const size_t k = e.find('|');
        ASSERT_NE(k, std::string::npos) << e;
        const std::string capa = e.substr(0, k), que = e.substr(k + 1);
        if (capa == "Cotas_de_replanteo") (que == "CIRCLE" ? marcas : otras)++;
        if (capa == "Referencias_de_pilares") nombres[que]++;
    }
    EXPECT_EQ(marcas, 2 * 14);
    std::map<std::string, int> esperados;
    for (int i = 1; i <= 13; i++) esperados["P" + std::to_string(i)] = 2;
    EXPECT_EQ(nombres, esperados);
    EXPECT_EQ(otras, 0);
}

}   // namespace
