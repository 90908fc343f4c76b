// hojas_replanteo_medicion.h - the check of the example job's setting-out
// sheets of groups 1 and 2 with their measurement tables, shared by the
// sessions that make them (in batch from the floor mode, interactively
// from the column-entry mode's plans row).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "planos_en_lote.h"
#include "prueba_unidad.h"

// The composition list and the DXF sheets of a setting-out plan of groups 1
// and 2 by group with the measurement table, on the DXF device; each sheet
// read by ezdxf without an audit error.
// The example's group 1 is one floor, group 2 two ("Plantas 2 y 3").  By
// hand from the rows each table prints:
//   group 1: 139.86 (slabs) + 31.83 (beams) + 30.91 (beams' sides) = 202.60 m2,
//            202.60 / 172.77 = 1.173 and 11.89 / 172.77 = 0.069 a m2 of floor;
//   group 2: 2 x (22.95 + 93.45 + 31.83 + 37.69) = 371.84 m2, 2 x (5.74 + 7.94)
//            = 27.36 m3, 371.84 / (2 x 149.31) = 1.245, 27.36 / 298.62 = 0.092.
// The volumes: the one-way slabs' type (joists 0.12 every 0.70, 0.30 deep,
// 0.04 topping, no volume stored) gives its ribbed minimum, (0.70 x 0.30 -
// 0.58 x 0.26) / 0.70 = 0.08457, rounded up to 0.085 m3 a m2: 139.86 x 0.085
// = 11.89 and 93.45 x 0.085 = 7.94; group 2's solid slab 22.95 x 0.25 = 5.74.
inline void comprueba_hojas_de_replanteo(UnidadPrueba &unidad)
{
    const std::string texto = UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));
    const std::vector<std::string> l = prueba_lineas(texto);
    // each group's drawing: legend (the floor's own legend lines), table, floor
    for (const char *g : {"1", "2"}) {
        SCOPED_TRACE(g);
        const std::string titulo = std::string("Replanteo Gr.") + g;
        const auto d = std::find(l.begin(), l.end(), titulo);
        ASSERT_NE(d, l.end()) << texto;
        EXPECT_EQ(*(d - 1), "3");
        const auto m = std::find(l.begin(), l.end(), "Med. " + titulo);
        ASSERT_NE(m, l.end()) << texto;
        ASSERT_LT(m - l.begin() + 2, (long)l.size());
        EXPECT_NE((m + 1)->find(std::string("ME01GR0") + g + ".FPL"), std::string::npos) << *(m + 1);
        EXPECT_EQ(*(m + 2), "0");
        EXPECT_EQ(*(m - 5), "4");   // the table's rectangle
        EXPECT_EQ(*(m - 4), "0., 0.");
        const auto t = std::find(l.begin(), l.end(), "Tit. " + titulo);
        EXPECT_LT(t, m);   // the legend first
        const auto planta = std::find(m, l.end(), titulo);
        EXPECT_NE(planta, l.end());   // then the floor's part
    }

    std::vector<std::string> textos;
    for (const auto &e : std::filesystem::directory_iterator(unidad.en("CAD/VELK3D/EJEMPLO"))) {
        const std::string orden = "/usr/bin/python3 -c \"import sys, ezdxf; "
                                  "sys.exit(1 if ezdxf.readfile(sys.argv[1]).audit().has_errors else 0)\" '" +
                                  e.path().string() + "'";
        EXPECT_EQ(std::system(orden.c_str()), 0) << e.path();
        const std::vector<std::string> dxf = prueba_lineas(UnidadPrueba::lee(e.path()));
        for (size_t i = 0; i + 1 < dxf.size(); i += 2)
            if (dxf[i] == "  1" || dxf[i] == "1") textos.push_back(dxf[i + 1]);
    }
    const auto hay = [&](const std::string &t) { return std::find(textos.begin(), textos.end(), t) != textos.end(); };
    std::string todos;   // the sheets' texts, shown when a value is missing
    for (const std::string &x : textos) todos += x + "|";
    EXPECT_TRUE(hay("Planta 1 - Superficie de la planta: 172.77 m2"));
    EXPECT_TRUE(hay("Plantas 2 y 3 - Superficie de la planta: 149.31 m2 x 2"));
    for (const char *v : {"139.86", "31.83", "30.91", "202.60", "11.89", "1.173", "0.069", "2 x 22.95", "2 x 93.45",
                          "2 x 31.83", "2 x 37.69", "371.84", "27.36", "1.245", "0.092"})
        EXPECT_TRUE(hay(v)) << v << " in " << todos;
}
