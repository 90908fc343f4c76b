// TRABEX's batch plans ("/COMPONER") on the example job: the job's plan
// list of a floor plan of groups 1 and 2 on the DXF device, produced by the
// plans run of the main program's table.  Each group's floor sheet is drawn
// into the job's temporary folder under its drawing name and entered into
// the composition list, the sheets are composed into the job's folder, and
// the run's plot files are deleted after it; composing the unchanged job
// again keeps the composition.  "/IMPRIMIR" sends the sheets to the DXF
// device, whose files show what the plot files held.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

class TrabexPlanosComponer : public UnidadEjemplo {
protected:
    const std::filesystem::path tmp = unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.TMP");

    // The job's plan list: one floor plan of groups 1 to 2 on device 2 (the DXF file).
    void escribe_lista()
    {
        plano_t p = {};
        p.tipo = PLANO_PLANTA;
        tpl_plano_por_defecto(&p, 1);
        p.periferico = 2;
        p.dibujar = CIERTO;
        p.u.pl_planta.inicial = 1;
        p.u.pl_planta.final = 2;
        p.u.pl_planta.divEscala = 50;
        p.u.pl_planta.numPlanoTipo = 0;
        ASSERT_TRUE(prueba_graba_un_plano(p));
        ASSERT_TRUE(std::filesystem::exists(dat / "LPL.LPL"));
    }

    ResultadoSesion compone(const char *orden = "/COMPONER", const char *ventanas = "headless")
    {
        return prueba_planos_en_lote(unidad, orden, ventanas);
    }
};

// The lines of a text file, line ends dropped.
// The same run on both display backends.
class TrabexPlanosComponerVentanas : public TrabexPlanosComponer, public ::testing::WithParamInterface<const char *> {};

TEST_P(TrabexPlanosComponerVentanas, LaPlantaDeCadaGrupoEnSuFicheroDeDibujoYEnLaLista)
{
    const char *ventanas = GetParam();
    VENTANAS_DE_SESION(ventanas);
    prueba_instala_perifericos(unidad);
    escribe_lista();
    std::filesystem::create_directories(tmp);
    UnidadPrueba::escribe(tmp / "NOTAS.TXT", "del usuario");
    ResultadoSesion r = compone("/COMPONER", ventanas);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_NE(r.ficheros[MENSAJES].find("Composici\xA2n de planos terminada"), std::string::npos)
        << r.ficheros[MENSAJES];

    // each group's sheet was drawn under its drawing name (plan 1, groups 1
    // and 2) and deleted after the composition; the user's file stays
    // (what the sheets hold is read from the printed sheets below)
    for (const char *nombre : {"PL01GR01.FPL", "PL01GR02.FPL"}) EXPECT_FALSE(std::filesystem::exists(tmp / nombre));
    EXPECT_EQ(UnidadPrueba::lee(tmp / "NOTAS.TXT"), "del usuario");

    // the composition list: the run's name, the DXF device's section with
    // two families, each a drawing of one part naming its sheet
    const std::vector<std::string> l = prueba_lineas(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST")));
    ASSERT_GT(l.size(), 10u);
    EXPECT_EQ(l[0], "VELK3D/EJEMPLO");
    EXPECT_EQ(l[1], "1");
    EXPECT_EQ(l[2], PRUEBA_PERIFERICOS[2]);
    EXPECT_EQ(l[3], "2");
    EXPECT_EQ(l[4], "2");   // two families, one a group
    int dibujos = 0;
    for (size_t i = 0; i < l.size(); i++) {
        if (l[i].find("Gr.1 Cr.0") != std::string::npos || l[i].find("Gr.2 Cr.0") != std::string::npos) {
            dibujos++;
            ASSERT_LT(i + 1, l.size());
            const std::string grupo = l[i].find("Gr.1") != std::string::npos ? "01" : "02";
            EXPECT_NE(l[i + 1].find("EJEMPLO.TMP"), std::string::npos) << l[i + 1];
            EXPECT_NE(l[i + 1].find("PL01GR" + grupo + ".FPL"), std::string::npos) << l[i + 1];
        }
    }
    EXPECT_EQ(dibujos, 2);

    // the composition, in the job's folder, read back with the composition's
    // readers: one distribution on the DXF device, each floor sheet on a
    // sheet once, inside its size, apart from the other; one history a sheet
    const std::filesystem::path comp = unidad.en("usr/VELK/Q8W/DATOS");
    for (const char *f : {"LUMBRA.EDI", "FORMATFA.LSO", "CONTORNO.IDX", "CONTORNO.DAT", "DIBUJOS.LST"})
        EXPECT_TRUE(std::filesystem::exists(comp / f)) << f;
    std::set<std::string> historicos;
    for (const auto &e : std::filesystem::directory_iterator(comp))
        if (e.path().extension() == ".his") historicos.insert(e.path().filename().string());
    {
        std::vector<lumbra_distribucion_leida_t> leida;
        std::string error;
        ASSERT_TRUE(lumbra_lee_composicion("/usr/VELK/Q8W/DATOS", &leida, &error)) << error;
        ASSERT_EQ(leida.size(), 1u);
        EXPECT_EQ(leida[0].periferico, 2);
        EXPECT_EQ(historicos.size(), leida[0].hojas.size());
        std::set<std::string> vistos;
        for (const lumbra_hoja_leida_t &h : leida[0].hojas) {
            EXPECT_GT(h.ancho, 0.0);
            EXPECT_EQ(historicos.count(h.historico), 1u) << h.historico;
            for (const lumbra_dibujo_leido_t &d : h.dibujos) {
                ASSERT_GE(d.fichero.size(), 12u);
                vistos.insert(d.fichero.substr(d.fichero.size() - 12));
                EXPECT_GE(d.x, 0.0);
                EXPECT_GE(d.y, 0.0);
                EXPECT_LE(d.x, h.ancho);
                EXPECT_LE(d.y, h.alto);
            }
        }
        EXPECT_EQ(vistos, (std::set<std::string>{"PL01GR01.FPL", "PL01GR02.FPL"}));
    }

    // the unchanged job composed again keeps the composition
    r = compone("/COMPONER", ventanas);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES];
    std::set<std::string> despues;
    for (const auto &e : std::filesystem::directory_iterator(comp))
        if (e.path().extension() == ".his") despues.insert(e.path().filename().string());
    EXPECT_EQ(despues, historicos);
    EXPECT_EQ(r.ficheros[MENSAJES].find("Composici\xA2n de planos terminada"), std::string::npos)
        << r.ficheros[MENSAJES];
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexPlanosComponerVentanas, ::testing::Values("headless", "x11"));

// The layer names of a DXF and the entities on each, read group by group.
std::map<std::string, int> entidades_por_capa(const std::string &texto, bool *completo)
{
    const std::vector<std::string> l = prueba_lineas(texto);
    std::map<std::string, int> capas;
    bool en_entidades = false, en_entidad = false;
    *completo = false;
    for (size_t i = 0; i + 1 < l.size(); i += 2) {
        const int codigo = std::atoi(l[i].c_str());
        const std::string &v = l[i + 1];
        if (codigo == 2 && v == "ENTITIES") en_entidades = true;
        if (codigo == 0) {
            if (v == "ENDSEC") en_entidades = false;
            if (v == "EOF") *completo = true;
            en_entidad = en_entidades && v != "SEQEND" && v != "VERTEX";
        }
        if (codigo == 8 && en_entidad) {
            capas[v]++;
            en_entidad = false;
        }
    }
    return capas;
}

// The extents of each layer's entities of a DXF, by ezdxf (which must read
// the file with no audit error).
struct Caja {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
std::map<std::string, Caja> cajas_por_capa(const std::filesystem::path &dxf, const std::filesystem::path &salida)
{
    const std::string orden =
        "/usr/bin/python3 -c \"import sys, ezdxf; from ezdxf import bbox; d = ezdxf.readfile(sys.argv[1]); "
        "m = d.modelspace(); c = {}; "
        "[c.setdefault(e.dxf.layer, []).append(e) for e in m]; "
        "f = open(sys.argv[2], 'w'); "
        "[f.write('%s %.6f %.6f %.6f %.6f\\n' % ((n,) + tuple(b.extmin)[:2] + tuple(b.extmax)[:2])) "
        "for n, b in ((n, bbox.extents(v)) for n, v in c.items()) if b.has_data]; f.close(); "
        "sys.exit(1 if d.audit().has_errors else 0)\" '" + dxf.string() + "' '" + salida.string() + "'";
    std::map<std::string, Caja> r;
    EXPECT_EQ(std::system(orden.c_str()), 0) << dxf;
    std::istringstream in(UnidadPrueba::lee(salida));
    std::string capa;
    Caja c;
    while (in >> capa >> c.x0 >> c.y0 >> c.x1 >> c.y1) r[capa] = c;
    return r;
}

// "/IMPRIMIR": the sheets composed and sent to the DXF device, one file a
// sheet in the composition's folder inside the device's DXF directory; each
// holds what its floor sheet's plot file drew (the list's key 0: all of its
// layers), the columns and beams at their places at the
// plan's scale, in the device's units; read from the real output once the
// run is over (ezdxf reads each file with no audit error).
TEST_F(TrabexPlanosComponer, LasHojasImpresasEnSusFicherosDxfConSusDibujos)
{
    prueba_instala_perifericos(unidad);
    escribe_lista();
    ResultadoSesion r = compone("/IMPRIMIR");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    std::vector<lumbra_distribucion_leida_t> leida;
    std::string error;
    ASSERT_TRUE(lumbra_lee_composicion("/usr/VELK/Q8W/DATOS", &leida, &error)) << error;
    ASSERT_EQ(leida.size(), 1u);
    const size_t hojas = leida[0].hojas.size();
    ASSERT_GE(hojas, 1u);
    const std::filesystem::path cad = unidad.en("CAD/VELK3D/EJEMPLO");
    int ejes = 0, delDibujo = 0, pilares = 0, vigas = 0;
    for (size_t n = 1; n <= hojas; n++) {
        SCOPED_TRACE(n);
        const std::filesystem::path f = cad / ("FILE" + std::to_string(n) + ".DXF");
        ASSERT_TRUE(std::filesystem::exists(f)) << r.ficheros[MENSAJES];
        bool completo = false;
        const std::map<std::string, int> capas = entidades_por_capa(UnidadPrueba::lee(f), &completo);
        EXPECT_TRUE(completo);
        for (const auto &[capa, cuenta] : capas) {
            if (capa == "Ejes_de_pilares") ejes += cuenta;
            if (capa == "Pilares") pilares += cuenta;
            if (capa == "Vigas") vigas += cuenta;
            if (capa != "Marcos_de_leyendas") delDibujo += cuenta;
        }
        // where they lie, by ezdxf (the device's factor 100: centimetres)
        const std::map<std::string, Caja> cajas = cajas_por_capa(f, unidad.en("cajas.txt"));
        ASSERT_EQ(cajas.count("Marcos_de_leyendas"), 1u);   // the sheet's frame
        const Caja &marco = cajas.at("Marcos_de_leyendas");
        for (const char *capa : {"Pilares", "Vigas"}) {
            SCOPED_TRACE(capa);
            ASSERT_EQ(cajas.count(capa), 1u);
            const Caja &c = cajas.at(capa);
            // inside the frame, on the column axes, and at the plan's 1:50
            // on paper: the example's floor, over 10 m across, is more than
            // 20 cm wide on the sheet (not 100 times less)
            EXPECT_GE(c.x0, marco.x0);
            EXPECT_GE(c.y0, marco.y0);
            EXPECT_LE(c.x1, marco.x1);
            EXPECT_LE(c.y1, marco.y1);
            ASSERT_EQ(cajas.count("Ejes_de_pilares"), 1u);
            const Caja &ejes_caja = cajas.at("Ejes_de_pilares");
            EXPECT_GE(c.x0, ejes_caja.x0);
            EXPECT_GE(c.y0, ejes_caja.y0);
            EXPECT_LE(c.x1, ejes_caja.x1);
            EXPECT_LE(c.y1, ejes_caja.y1);
            EXPECT_GT(c.x1 - c.x0, 20.0);
            EXPECT_GT(c.y1 - c.y0, 20.0);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(cad / ("FILE" + std::to_string(hojas + 1) + ".DXF")));
    EXPECT_GT(ejes, 0);
    EXPECT_GE(delDibujo, ejes);
    EXPECT_GT(pilares, 0);
    EXPECT_GT(vigas, 0);
    for (const char *nombre : {"PL01GR01.FPL", "PL01GR02.FPL"}) EXPECT_FALSE(std::filesystem::exists(tmp / nombre));
}

// No output device: the run says so and draws nothing; the job's list stays.
TEST_F(TrabexPlanosComponer, SinPerifericosNoSeDibujaNada)
{
    escribe_lista();
    std::filesystem::remove(unidad.en("usr/VELK/PLANOS/perifwin.cfg"));
    const std::string lista = UnidadPrueba::lee(dat / "LPL.LPL");
    ResultadoSesion r = compone();
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES];
    EXPECT_NE(r.ficheros[MENSAJES].find("No hay ning\xA3n perif\x82rico de salida"), std::string::npos)
        << r.ficheros[MENSAJES];
    EXPECT_FALSE(std::filesystem::exists(tmp / "PL01GR01.FPL"));
    EXPECT_EQ(UnidadPrueba::lee(dat / "LPL.LPL"), lista);
}

}   // namespace
