// TRABEX's batch printing ("/IMPRIMIR") of the example job's floor plans on
// the installation's printer (the Laser, 297 x 210 mm at 300 dpi, whose
// format list is A0): the plans run composes the sheets and sends each to
// the virtual printer as one document of 4 x 4 pages (the A0 sheet less its
// right and top margins, 115.8 x 81 cm, over 29.69 x 20.99 cm pages); the
// page images are read back by an independent reader (Pillow), which finds
// the sheet's border on the first page and the floor plan's ink inside the
// sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "lumbra.h"
#include "planos.h"
#include "prueba_perifericos.h"
#include "prueba_rutas.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "tipopl.h"
#include "planos_en_lote.h"
#include "unidad_trabex.h"
#include "velkspy.h"

namespace {

class TrabexComposicionImpresora : public UnidadEjemplo {
protected:
    // The job's plan list: one floor plan of groups 1 and 2 on device 0, the printer.
    void escribe_lista()
    {
        plano_t p = {};
        p.tipo = PLANO_PLANTA;
        tpl_plano_por_defecto(&p, 1);
        p.periferico = 0;
        p.dibujar = CIERTO;
        p.u.pl_planta.inicial = 1;
        p.u.pl_planta.final = 2;
        p.u.pl_planta.divEscala = 50;
        p.u.pl_planta.numPlanoTipo = 0;
        ASSERT_TRUE(prueba_graba_un_plano(p));
    }
    std::vector<std::string> ficheros(const std::string &extension) const
    {
        std::vector<std::string> v;
        std::error_code ec;
        for (const auto &e : std::filesystem::directory_iterator(unidad.en("IMPRESION"), ec))
            if (e.path().extension() == extension) v.push_back(e.path().string());
        std::sort(v.begin(), v.end());
        return v;
    }
    // The reader's counts: the page's dark pixels, then the box's.
    static std::vector<long> tinta(const std::string &png, const std::string &caja)
    {
        const std::string orden = "/usr/bin/python3 " + std::string(prueba_rutas::fuentes()) +
                                  "/composition/drawings/tests/tinta_paginas.py '" + png + "' " + caja;
        FILE *p = popen(orden.c_str(), "r");
        std::vector<long> r;
        long n;
        while (p != nullptr && fscanf(p, "%ld", &n) == 1) r.push_back(n);
        if (p != nullptr) pclose(p);
        return r;
    }
};

TEST_F(TrabexComposicionImpresora, LasHojasEnLasPaginasDeLaImpresora)
{
    prueba_instala_perifericos(unidad);
    escribe_lista();
    std::filesystem::create_directories(unidad.en("IMPRESION"));
    EntornoPrueba entorno("VELK_IMPRESION", "\\IMPRESION");
    ResultadoSesion r = prueba_planos_en_lote(unidad, "/IMPRIMIR", "headless", entorno);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("No se ha podido imprimir"), std::string::npos) << r.ficheros[MENSAJES];

    std::vector<lumbra_distribucion_leida_t> leida;
    std::string error;
    ASSERT_TRUE(lumbra_lee_composicion("/usr/VELK/Q8W/DATOS", &leida, &error)) << error;
    ASSERT_EQ(leida.size(), 1u);
    EXPECT_EQ(leida[0].periferico, 0);
    const size_t hojas = leida[0].hojas.size();
    ASSERT_GE(hojas, 1u);
    // a document a sheet, 16 pages each
    EXPECT_EQ(ficheros(".txt").size(), hojas);
    const std::vector<std::string> p = ficheros(".png");
    ASSERT_EQ(p.size(), 16 * hojas);
    // page 1 of the first sheet: the border's bottom row and left column
    const std::vector<long> abajo = tinta(p[0], "0 2479 3506 2479"), izquierda = tinta(p[0], "0 0 0 2479");
    ASSERT_EQ(abajo.size(), 2u);
    ASSERT_EQ(izquierda.size(), 2u);
    EXPECT_EQ(abajo[1], 3507);
    EXPECT_EQ(izquierda[1], 2480);
    // the floor plan (over 20 cm across at 1:50) inks more than the border on some page
    long dibujo = 0;
    for (size_t k = 0; k < 16; k++) {
        const std::vector<long> t = tinta(p[k], "");
        ASSERT_FALSE(t.empty());
        dibujo += t[0];
    }
    EXPECT_GT(dibujo, 4 * (3507 + 2480)) << "the floor plan's ink";
}

}   // namespace
