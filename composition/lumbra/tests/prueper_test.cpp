// Tests of the output-device test sheet on the installation's DXF device
// (scale value 100): PRUEBA.DXF in its DXF directory with axes of 20 from
// the origin, the captions, the maker's mark and the numbered texts on the
// layer "DXF_LAYER", read by ezdxf without audit errors; an index past the
// list and a printer write nothing; an existing file is replaced only when
// asked.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "genusfon.h"
#include "lumbra.h"
#include "plat_caja.h"
#include "prueba_composicion.h"
#include "prueba_fuentes.h"
#include "prueba_perifericos.h"
#include "prueba_rutas.h"
#include "prueba_unidad.h"
#include "prueper.h"
#include "velkconf.h"
#include "velkperi.h"

namespace {

namespace fs = std::filesystem;

struct Entidad {
    std::string tipo, capa, texto;
    double x = 0, y = 0, x2 = 0, y2 = 0;
};

// The entities of a DXF's ENTITIES section, read group by group.
std::vector<Entidad> entidades(const std::string &texto)
{
    std::vector<std::string> l;
    size_t p = 0;
    while (p < texto.size()) {
        size_t q = texto.find('\n', p);
        if (q == std::string::npos) q = texto.size();
        std::string s = texto.substr(p, q - p);
        if (!s.empty() && s.back() == '\r') s.pop_back();
        l.push_back(s);
        p = q + 1;
    }
    std::vector<Entidad> v;
    bool dentro = false;
    for (size_t i = 0; i + 1 < l.size(); i += 2) {
        const int c = std::atoi(l[i].c_str());
        const std::string &x = l[i + 1];
        if (c == 2 && x == "ENTITIES") dentro = true;
        if (c == 0 && x == "ENDSEC") dentro = false;
        if (!dentro) continue;
        if (c == 0) v.push_back({x, "", "", 0, 0, 0, 0});
        if (v.empty()) continue;
        Entidad &e = v.back();
        if (c == 8) e.capa = x;
        if (c == 1) e.texto = x;
        if (c == 10) e.x = std::atof(x.c_str());
        if (c == 20) e.y = std::atof(x.c_str());
        if (c == 11) e.x2 = std::atof(x.c_str());
        if (c == 21) e.y2 = std::atof(x.c_str());
    }
    return v;
}

class PruebaPeriferico : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    int32_t idioma = 0;
    lista_perifericos_t lista = {0, nullptr};
    const fs::path dxf = unidad.en("CAD/PRUEBA.DXF");
    void SetUp() override
    {
        idioma = Internacional.idioma;
        Internacional.idioma = 1;
        prueba_instala_perifericos(unidad);
        prueba_escribe_fuente_composicion(unidad);
        ASSERT_TRUE(perif_lee_perifericos(&lista));
        ASSERT_EQ(lista.numero, 3);
    }
    void TearDown() override
    {
        perif_libera_perifericos(&lista);
        Internacional.idioma = idioma;
        gen_Termina();   // the glyph files are on this test's drive
    }
};

TEST_F(PruebaPeriferico, LaHojaDePruebaEnElFicheroDxfDelPeriferico)
{
    lumbra_prueba_periferico(&lista, 2, 2);
    ASSERT_TRUE(fs::exists(dxf));
    const std::vector<Entidad> e = entidades(UnidadPrueba::lee(dxf));
    std::set<std::string> textos;
    int ejes = 0;
    for (const Entidad &x : e) {
        if (x.tipo == "SEQEND" || x.tipo == "VERTEX") continue;
        EXPECT_EQ(x.capa, "DXF_LAYER") << x.tipo << " " << x.texto;
        if (x.tipo == "TEXT") textos.insert(x.texto);
        if (x.tipo == "LINE" && x.x == 0 && x.y == 0 && ((x.x2 == 20 && x.y2 == 0) || (x.x2 == 0 && x.y2 == 20))) ejes++;
    }
    EXPECT_EQ(ejes, 2);   // 0.2 x the scale value 100
    for (const char *t : {"Eje Y (cm)", "Eje X (cm)", "VELK", "INGENIERIA", "Texto 1", "Texto 8"})
        EXPECT_EQ(textos.count(t), 1u) << t;
    const std::string orden = "/usr/bin/python3 -c \"import sys, ezdxf; d = ezdxf.readfile(sys.argv[1]); "
                              "sys.exit(1 if d.audit().has_errors else 0)\" '" + dxf.string() + "'";
    EXPECT_EQ(std::system(orden.c_str()), 0);

    // an existing file is left unless the caller says it may go
    UnidadPrueba::escribe(dxf, "del usuario");
    lumbra_prueba_periferico(&lista, 2, 0);
    EXPECT_EQ(UnidadPrueba::lee(dxf), "del usuario");
    lumbra_prueba_periferico(&lista, 2, 2);
    EXPECT_NE(UnidadPrueba::lee(dxf), "del usuario");
}

TEST_F(PruebaPeriferico, UnIndiceFueraDeLaListaNoEscribeNada)
{
    lumbra_prueba_periferico(&lista, 3, 2);
    lumbra_prueba_periferico(nullptr, 0, 2);
    EXPECT_FALSE(fs::exists(unidad.en("CAD")));
}

// The Laser (297 x 210 mm at 300 dpi, no unprintable margins): one page,
// read back by an independent reader (Pillow): the x axis along the bottom
// row (g = 29.69 cm, the page's width: 2969 tenths of a millimetre, pixels
// 0 to 2969 * 300 / 254 = 3506 less the end one) and the y axis up the whole
// left column (29.69 cm, taller than the page); a page lost at its end is said and nothing reported sent.
TEST_F(PruebaPeriferico, LaHojaDePruebaEnLaImpresora)
{
    std::filesystem::create_directories(unidad.en("IMPRESION"));
    unidad.pon("VELK_IMPRESION", "\\IMPRESION");
    prueba_instala_fuentes(unidad.actual());   // the printer's texts go through the plot font's bitmaps
    lumbra_prueba_periferico(&lista, 0, 0);
    std::vector<std::string> p;
    for (const auto &e : fs::directory_iterator(unidad.en("IMPRESION")))
        if (e.path().extension() == ".png") p.push_back(e.path().string());
    ASSERT_EQ(p.size(), 1u);
    const std::string orden = "/usr/bin/python3 " + std::string(prueba_rutas::fuentes()) +
                              "/composition/drawings/tests/tinta_paginas.py '" + p[0] + "' 0 2479 3506 2479 0 0 0 2479";
    FILE *f = popen(orden.c_str(), "r");
    long total = 0, abajo = 0, izquierda = 0;
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(fscanf(f, "%ld %ld %ld", &total, &abajo, &izquierda), 3);
    pclose(f);
    EXPECT_EQ(abajo, 3506);
    EXPECT_EQ(izquierda, 2480);
    EXPECT_GT(total, abajo + izquierda);   // the captions, texts and mark

    setenv("VELK_IMP_FALLO", "EndPage", 1);
    const int cajas = plat_caja_num_mostradas();
    lumbra_prueba_periferico(&lista, 0, 0);
    unsetenv("VELK_IMP_FALLO");
    ASSERT_EQ(plat_caja_num_mostradas(), cajas + 1);
    EXPECT_NE(std::string(plat_caja_mostrada(cajas)->texto).find("PRUEBA (Laser)"), std::string::npos)
        << plat_caja_mostrada(cajas)->texto;

    size_t paginas = 0;
    for (const auto &e : fs::directory_iterator(unidad.en("IMPRESION"))) paginas += e.path().extension() == ".png";
    EXPECT_EQ(paginas, 1u);   // the lost page was not written
}

// The composition's two exports under their plain names.
TEST(ExportacionesLumbra, LasDosConSuNombreLlano)
{
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "lumbra_Lanzar"), reinterpret_cast<void *>(&lumbra_Lanzar));
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "lumbra_prueba_periferico"), reinterpret_cast<void *>(&lumbra_prueba_periferico));
}

}   // namespace
