// The quantity tables exported to DXF: the steel summary, a block of rows
// and the table's heading and foot pieces, each written as a plot file,
// drawn on a DXF channel and read back here (entities by kind, layer table)
// against the plot file's own texts, lines and layers.  When
// PRUEBA_AUDITORIA_DXF names a folder, each file and its counts are left
// there for the independent audit (output/tests/audita_dxf.py, ezdxf).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../output/tests/prueba_salidas.h"
#include "datmater.h"
#include "descapa.h"
#include "medacero.h"
#include "medfilas.h"
#include "medv.h"
#include "prueba_fpl.h"
#include "tpllista.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_plano.h"

namespace {

double kgm(double fi) { return 0.00617 * fi * fi; }

// Swaps the global materials table for a small one of one steel, one series of four diameters and
// one grade. DatMater then points into this fixture's own members, so nothing may use those tables
// once TearDown has put the old ones back.
class MedicionDxf : public PruebaSalidas {
protected:
    void SetUp() override
    {
        PruebaSalidas::SetUp();
        // A plain copy of the struct, pointers included. SetUp overwrites DatMater's fields but
        // not the tables they pointed to, so copying the struct back is enough to restore it.
        guardado_ = DatMater;
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
        const double fis[4] = {8, 12, 16, 25};
        for (int i = 0; i < 4; i++) {
            // diam_ keeps a pointer to this buffer, not a copy, so the names live in the fixture
            // as long as the table does.
            snprintf(nombres_[i], sizeof nombres_[i], "%.0f", fis[i]);
            // The area is the weight per metre over 7850 kg/m3, so that area times density gives
            // kgm back: for 8 mm, 0.39488 / 7850 = 0.0000503 m2.
            diam_[i] = {nombres_[i], fis[i], kgm(fis[i]) / 7850.0, (uint16_t)i, 0, 0, nullptr};
            abs_[i] = {0, (uint16_t)i};
            // Each diameter of the steel is mapped to grade 0, the one entry of aceroDif.
            g_[i] = 0;
        }
        serie_ = {4, diam_};
        acero_ = {};
        acero_.serie = 0;
        acero_.indAceroDif = g_;
        dif_ = {};
        dif_.nombre = (char *)"B 500 S";
        DatMater.numAceros = 1;
        DatMater.acero = &acero_;
        DatMater.numSeries = 1;
        DatMater.serie = &serie_;
        DatMater.numAcerosDif = 1;
        DatMater.aceroDif = &dif_;
        DatMater.numDiamsAbs = 4;
        DatMater.diamAbs = abs_;
    }
    void TearDown() override
    {
        Internacional.idioma = idioma_;
        DatMater = guardado_;
        PruebaSalidas::TearDown();
    }
    // fpl drawn on a DXF channel of its own name; the DXF's entities by kind
    // and its layers must match the plot file's.
    void exporta(const std::string &fpl, const std::string &nombre, totales_t *totales = nullptr)
    {
        // Swaps the last three letters, so the path must end in a three-letter extension; the DXF
        // lands beside the plot file.
        const std::string dxf = fpl.substr(0, fpl.size() - 3) + "DXF";
        vplan_salida_t *s = vplan_crea_salida_dxf(dxf.c_str(), 1, "%%c", "txt", CIERTO, CIERTO);
        // A fatal check leaves exporta but not the test that called it, which goes on to its next
        // statement.
        ASSERT_NE(s, nullptr);
        totales_t propios = {};
        // Without an accumulator from the caller, the values gathered while drawing go to a local
        // one, freed below. A caller that passes its own keeps it from one drawing to the next and
        // frees it itself.
        totales_t *tot = totales != nullptr ? totales : &propios;
        EXPECT_TRUE(vplan_inserta_fichero_grafico(s, fpl.c_str(), 0, 0, NULL, tot, -1, 0, 0, 1, 0, 1, FALSO, NULL,
                                                  NULL));
        if (propios.totales != NULL) mem_free(propios.totales);
        // The channel is closed before the DXF is read back, so that the whole file is on disk.
        vplan_cierra_salida(s);
        const prueba_fpl_t f = prueba_lee_fpl(fpl.c_str());
        ASSERT_TRUE(f.completo);
        std::map<std::string, int> tipos;
        std::set<std::string> capas;
        std::vector<std::string> textos;
        // The path starts with a slash, dropped here because the test drive's helpers take paths
        // relative to its root.
        std::istringstream in(lee(dxf.substr(1)));
        std::string c, v, anterior;
        bool entidades = false;
        // A DXF is a run of line pairs, a group code and its value: 0 opens an entity or table
        // entry, 2 is a name and 1 a text's string.
        while (std::getline(in, c) && std::getline(in, v)) {
            if (!c.empty() && c.back() == '\r') c.pop_back();
            if (!v.empty() && v.back() == '\r') v.pop_back();
            const int codigo = std::stoi(c);
            if (codigo == 2 && v == "ENTITIES") entidades = true;
            // The layer table's own header is a TABLE named LAYER, so anterior is "TABLE" there
            // and the word LAYER is not taken for a layer's name.
            if (!entidades && anterior == "LAYER" && codigo == 2) capas.insert(v);
            if (codigo == 0) anterior = v;
            // VERTEX and SEQEND belong to the POLYLINE before them: a polyline of five vertices
            // counts as one entity.
            if (entidades && codigo == 0 && v != "VERTEX" && v != "SEQEND" && v != "ENDSEC" && v != "EOF") tipos[v]++;
            if (entidades && anterior == "TEXT" && codigo == 1) textos.push_back(v);
        }
        int lineas = 0, nTextos = 0;
        // In each layer's counts, n[0] holds the lines and n[2] the texts.
        for (const auto &[capa, n] : f.cuentas) lineas += n[0], nTextos += n[2];
        // Looks up with find because operator[] would add a zero entry for an absent kind, which
        // would then show in the JSON below.
        const auto cuenta = [&](const char *k) {
            const auto i = tipos.find(k);
            return i == tipos.end() ? 0 : i->second;
        };
        EXPECT_EQ(cuenta("TEXT"), nTextos) << nombre;
        EXPECT_GT(nTextos, 0) << nombre;
        // A line of the plot file may come out as any of these three kinds, so their sum is
        // compared.
        EXPECT_EQ(cuenta("LINE") + cuenta("POLYLINE") + cuenta("LWPOLYLINE"), lineas) << nombre;
        // Checked one way: the DXF may hold further layers of its own.
        for (const auto &[n, capa] : f.capas) EXPECT_TRUE(capas.count(capa) != 0) << nombre << ": " << capa;
        // plain texts as they are (fields are filled and accented letters change code page on the way)
        for (const auto &t : f.textos) {
            // Any '[' leaves a text out, so row marks such as "[1]" are skipped along with fields.
            // The cast matters where char is signed: an accented letter would be negative and pass
            // as below 128.
            const bool llano = t.texto.find('[') == std::string::npos &&
                               std::all_of(t.texto.begin(), t.texto.end(), [](char ch) { return (unsigned char)ch < 128; });
            if (llano) {
                EXPECT_NE(std::find(textos.begin(), textos.end(), t.texto), textos.end()) << t.texto;
            }
        }
        const char *carpeta = std::getenv("PRUEBA_AUDITORIA_DXF");
        if (carpeta == nullptr || carpeta[0] == 0) return;
        const std::string base = std::string(carpeta) + "/MedicionDxf." + nombre;
        // Without overwrite_existing a second run into the same folder would throw.
        std::filesystem::copy_file(unidad.en(dxf.substr(1)), base + ".dxf", std::filesystem::copy_options::overwrite_existing);
        std::string j = "{\"cuentas\": {";
        bool primero = true;
        for (auto &[k, n] : tipos) j += (primero ? "\"" : ", \"") + k + "\": " + std::to_string(n), primero = false;
        j += "}, \"capas\": [";
        primero = true;
        for (const std::string &k : capas) j += (primero ? "\"" : ", \"") + k + "\"", primero = false;
        j += "], \"muestras\": []}\n";
        // The temporary stream is flushed and closed at the end of this statement.
        std::ofstream(base + ".json") << j;
    }

    datmater_t guardado_;
    int idioma_ = 0;
    diametro_t diam_[4];
    char nombres_[4][8];
    diam_abs_t abs_[4];
    serie_diametros_t serie_;
    uint16_t g_[4];
    acero_t acero_;
    acero_dif_t dif_;
};

// Path callback for the summary. It uses the same function the test calls afterwards, so both
// arrive at the same file name.
void ruta_de(const char *dirBase, const char *nombreObra, const char *base, obra_t *, char *ruta)
{
    vplan_nombre_fichero_plano(dirBase, nombreObra, base, ruta);
}

// The second number is an index into the fixture's diameters: 1 is 12 mm and 2 is 16 mm. The
// second entry measures 30 + 420 + 30 = 480 cm with its legs.
const entrada_barra_t DOS[] = {
    {4, 1, 350, MEDV_SIN_PATILLA, 0, 0, FALSO},
    {6, 2, 420, 30, 30, 0, FALSO},
};

TEST_F(MedicionDxf, ResumenDeAcero)
{
    medicion_aceros_t m = {};
    contgrup_llena_medicion(&m, "Losa 1", nullptr, 2, DOS);
    opcResumen_t *o = medacero_crea_opciones(10);
    double ancho = 0, alto = 0;
    ASSERT_TRUE(medacero_dibuja_tabla(nullptr, "OBRA", nullptr, "RESMED01", o, &m, &ancho, &alto, ruta_de));
    medacero_libera(&m);
    medacero_libera_opciones(o);
    char ruta[VELK_MAX_PATH];
    vplan_nombre_fichero_plano(nullptr, "OBRA", "RESMED01", ruta);
    exporta(ruta, "ResumenDeAcero");
}

TEST_F(MedicionDxf, BloqueYPiezasDeLaTabla)
{
    opcTabla_t *o = tabla_crea_opciones();
    columnas_tabla_t t = {};
    medv_columnas_iniciales(&t, FALSO);
    medv_marca_aceros(&t, 0);
    medv_coloca_columnas(&t, 0.02, o);
    FILE *l = fopen(unidad.en("LISTA.TXT").c_str(), "wb");
    std::vector<entrada_barra_t> b(DOS, DOS + 2);
    ASSERT_TRUE(contgrup_tabla_barras(nullptr, "OBRA", nullptr, "PUNZO01", "Punzonamiento", l, &t, 0, 0, 2, b.data(),
                                      10., nullptr, nullptr));
    fclose(l);
    lista_tablas_t lista = {};
    ASSERT_TRUE(medv_crea_piezas(&t, 0, 0, o, NULL, "OBRA", NULL, NULL, &lista));
    ASSERT_EQ(lista.numero, 1);
    totales_t tot = {};   // the block's values, which the foot's fields sum
    // The block's file takes the drawing's name with its first letter moved on by one, PUNZO01 to
    // QUNZO01. It has to be exported before the foot, whose fields print what tot has gathered by
    // then.
    exporta("/usr/VELK/PLANOS/OBRA/QUNZO01.FPL", "BloqueDeFilas", &tot);
    exporta(lista.tabla[0].cabecera, "Cabecera");
    // The last foot piece is the total's; those before it belong to the single diameters.
    exporta(lista.tabla[0].pie[lista.tabla[0].numPies - 1], "PieTotal", &tot);
    if (tot.totales != NULL) mem_free(tot.totales);
    tpl_libera_tablas(&lista);
    medv_libera_columnas(&t);
    tabla_libera_opciones(o);
}

}   // namespace
