// Volumes written to DXF files, read back: the edges of every face as
// lines of space, and the shaded surfaces as filled solids.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../../output/tests/prueba_salidas.h"
#include "array.h"
#include "vista_3d.h"
#include "vol_proy.h"
#include "volumen.h"
#include "vplan.h"
#include "vplan_atributos.h"

namespace {

// The same file under two names: this one goes to the vplan calls, the one below, without the
// leading slash, to lee.
const char *const DXF = "/usr/VELK/PLANOS/OBRA/V.DXF";
const char *const DXF_LINUX = "usr/VELK/PLANOS/OBRA/V.DXF";

// Group code and value pairs of the file's ENTITIES section.
std::vector<std::pair<int, std::string>> entidades(const std::string &texto)
{
    // Lines are taken two at a time, a code and then its value, so one stray line would shift
    // every pair after it.
    std::vector<std::pair<int, std::string>> g;
    std::istringstream in(texto);
    std::string c, v;
    bool dentro = false;
    while (std::getline(in, c) && std::getline(in, v)) {
        // getline leaves the carriage return of a CR LF ending, which would make the comparisons
        // with "ENTITIES" and "ENDSEC" fail.
        if (!c.empty() && c.back() == '\r') c.pop_back();
        if (!v.empty() && v.back() == '\r') v.pop_back();
        int codigo = std::stoi(c);
        if (codigo == 2 && v == "ENTITIES") dentro = true;
        if (codigo == 0 && v == "ENDSEC") dentro = false;
        // The 2/ENTITIES pair itself is kept as the first entry, while the closing ENDSEC is
        // dropped because dentro is cleared before this test.
        if (dentro) g.emplace_back(codigo, v);
    }
    return g;
}

class DibujoDxf : public PruebaSalidas {
protected:
    vplan_salida_t *abre(BOOL tres_d)
    {
        vplan_salida_t *s = tres_d ? vplan_crea_salida_dxf_3D(DXF, 1, "%%c", "txt", CIERTO, CIERTO)
                                   : vplan_crea_salida_dxf(DXF, 1, "%%c", "txt", CIERTO, CIERTO);
        // ASSERT_NE cannot be used in a function that returns a value, so a null output is passed
        // on and each test asserts it again.
        EXPECT_NE(s, nullptr);
        if (s != nullptr) {
            vplan_define_capa(s, 0, "DEFECTO", 1, 7, 0, 0);
            vplan_pon_capa(s, 0);
        }
        return s;
    }
};

// A 2 by 2 square at z 1 extruded by 2; the heights read back are 0 and 2, half the extrusion on
// each side of the outline.
Volumen cubo()
{
    array_t *a = arr_Crear(0, elem_PUNTO3D, 0);
    arr_AnyadirPunto3D(a, 0, 0, 1);
    arr_AnyadirPunto3D(a, 2, 0, 1);
    arr_AnyadirPunto3D(a, 2, 2, 1);
    arr_AnyadirPunto3D(a, 0, 2, 1);
    Volumen v;
    v.extrusion(a, 2);
    arr_Destruir(a);
    return v;
}

TEST_F(DibujoDxf, AristasDelVolumenComoLineasDelEspacio)
{
    vplan_salida_t *s = abre(CIERTO);
    ASSERT_NE(s, nullptr);
    Volumen v = cubo();
    Vista3D vista;
    v.dibuja(s, ALAMBRICO, vista, CIERTO, 0);
    vplan_cierra_salida(s);
    auto g = entidades(lee(DXF_LINUX));
    std::map<std::string, int> cuenta;
    std::map<double, int> alturas;
    for (size_t i = 0; i < g.size(); i++) {
        if (g[i].first == 0) cuenta[g[i].second]++;
        // Codes 30 and 31 are the z of a line's start and end. Each cap puts its 8 ends at one
        // height and the four sides put 4 each at both, so 8 + 16 = 24 per height.
        if (g[i].first == 30 || g[i].first == 31) alturas[std::stod(g[i].second)]++;
    }
    // 6 faces of 4 edges, each end at z 0 or 2, never projected
    EXPECT_EQ(cuenta["LINE"], 24) << lee(DXF_LINUX).substr(0, 2000);
    // Checked before the lookups below, since operator[] would insert a missing height and change
    // the size.
    EXPECT_EQ(alturas.size(), 2u);
    EXPECT_EQ(alturas[0.0], 24);
    EXPECT_EQ(alturas[2.0], 24);
}

TEST_F(DibujoDxf, SombreadoComoSolidosTriangulares)
{
    vplan_salida_t *s = abre(FALSO);
    ASSERT_NE(s, nullptr);
    Volumen v = cubo();
    Vista3D vista;
    v.dibuja(s, SOMBREADO, vista, FALSO, 0);
    vplan_cierra_salida(s);
    auto g = entidades(lee(DXF_LINUX));
    int solidos = 0, repetidos = 0;
    std::map<int, int> colores;
    for (size_t i = 0; i < g.size(); i++) {
        if (g[i] != std::make_pair(0, std::string("SOLID"))) continue;
        solidos++;
        std::map<int, std::string> campos;
        // Gathers the fields of this solid up to the next code 0, where another entity starts.
        for (size_t k = i + 1; k < g.size() && g[k].first != 0; k++) campos[g[k].first] = g[k].second;
        if (campos[12] == campos[13] && campos[22] == campos[23]) repetidos++;   // third point as the fourth
        // An entity without code 62 takes its layer's colour, counted here as 256.
        colores[std::stoi(campos.count(62) ? campos[62] : "256")]++;
    }
    EXPECT_EQ(solidos, 6);   // three faces seen, two triangles each
    EXPECT_EQ(repetidos, 6);
    EXPECT_EQ(colores[8], 2);
    EXPECT_EQ(colores[15], 2);
    EXPECT_EQ(colores[7] + colores[256], 2);   // the layer's own colour 7 may be left to the layer
}

}   // namespace
