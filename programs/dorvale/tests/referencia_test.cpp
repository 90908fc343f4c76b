// Independent references of the slab road, in Python (tools/referencias):
// plates handed over as the pre-processor would (testsupport/prueba_placa.h)
// go through the slab model, the renumbering, the solver and the slab
// results on the drive, once a job; then
//  - resuelve_emparrillado.py reads the slab model's grillage (its patches'
//    bars, restraints and loads, and their uses in the building model),
//    assembles and solves it directly, and compares every displacement with
//    the solver's sub-structure displacements;
//  - recupera_dss.py reads the solver's patch displacements and the patch
//    records itself, and compares the slab results' displacements, the
//    bars' shears and moments and the bar node displacements for the beams
//    (BARRLOSA.RES) with the slab results step's files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "camino_placa.h"

namespace {

using namespace camino_placa;

class ReferenciaLosas : public CaminoPlaca {
protected:
    // The plate in place of the example's slabs, through the road; the
    // patch records are kept aside before the slab results step consumes
    // them.  "" when every step ends with 0.
    std::string calcula(const PlacaPrueba &p, const std::string &entorno)
    {
        std::string e = entrega(p);
        if (e.empty()) e = modelo_y_solver(entorno);
        if (!e.empty()) return e;
        std::filesystem::copy_file(unidad.en(RETAL), unidad.en("retal.tmp"));
        guarda_agrupaciones();
        return corre(MARNEK_PROGRAMA, "", entorno);
    }
    // The coarse cells of every mesh (AGRUPACI.%03d), kept aside as
    // agrupaci.%03d before the slab results step consumes them.
    void guarda_agrupaciones()
    {
        for (const auto &e : std::filesystem::directory_iterator(unidad.en("usr/VELK/TEMPORAL")))
            if (e.path().stem() == "AGRUPACI")
                std::filesystem::copy_file(e.path(), unidad.en("agrupaci" + e.path().extension().string()));
    }
    // Mesh m's modulus, from its record in LS.ali (LS.idx holds each
    // mesh record's position from byte 4; E is the double at byte 66).
    std::string modulo(unsigned m)
    {
        const std::string ali = toma(std::string(TMP) + "/LS.ali"), idx = toma(std::string(TMP) + "/LS.idx");
        uint32_t pos = 0;
        double E = 0;
        if (idx.size() >= 8 + 4 * m) memcpy(&pos, idx.data() + 4 + 4 * m, 4);
        if (ali.size() >= (size_t)pos + 2 + 66 + 8) memcpy(&E, ali.data() + pos + 2 + 66, 8);
        char t[64];
        std::snprintf(t, sizeof t, "%.17g", E);
        return t;
    }
    // Runs a reference script; its exit code and what it printed.
    int referencia(const std::string &guion, const std::vector<std::string> &argumentos, std::string *texto)
    {
        const std::string salida = unidad.en("referencia.txt").string();
        std::string orden = std::string("'") + PYTHON_REFERENCIA + "' '" + REFERENCIAS + "/" + guion + "'";
        for (const std::string &a : argumentos) orden += a.rfind("--", 0) == 0 ? " " + a : " '" + a + "'";
        const int r = std::system((orden + " > '" + salida + "' 2>&1").c_str());
        *texto = UnidadPrueba::lee(salida);
        std::printf("%s", texto->c_str());
        return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
    }
    std::vector<std::string> grillage()
    {
        return {unidad.en("usr/VELK/FRONT").string(), unidad.en(std::string(TMP) + "/EJEMPLO.DSS").string(),
                unidad.en(std::string(TMP) + "/EJEMPLO.DES").string()};
    }
    std::vector<std::string> recuperacion(bool sin_cortante, unsigned mallas = 1)
    {
        std::vector<std::string> v = {unidad.en("retal.tmp").string(), unidad.en("usr/VELK/FRONT/PARAMETR.SST").string(),
                                      unidad.en(std::string(TMP) + "/EJEMPLO.DSS").string(),
                                      unidad.en(std::string(TMP) + "/LS.des").string(), "--esf",
                                      unidad.en(std::string(TMP) + "/LS.esf").string()};
        for (unsigned m = 0; m < mallas; m++) {
            char barras[64];
            std::snprintf(barras, sizeof barras, "cad/debug/EJEMPLO/BARRAS.%03u", m);
            v.insert(v.end(), {"--barras", unidad.en(barras).string(), "--E", modulo(m)});
            std::snprintf(barras, sizeof barras, "agrupaci.%03u", m);
            v.insert(v.end(), {"--agrupaciones", unidad.en(barras).string()});
        }
        if (sin_cortante) v.push_back("--sin-cortante");
        v.insert(v.end(), {"--barrlosa", unidad.en("usr/VELK/FRONT/BARRLOSA.RES").string(), "--parametros-prv",
                           unidad.en(PARAMETR).string()});
        return v;
    }
};

// The count a reference printed before the words that follow it.
unsigned long cuenta(const std::string &texto, const std::string &que)
{
    const size_t n = texto.find(que);
    if (n == std::string::npos) return 0;
    size_t i = texto.rfind(' ', n - 2);
    return std::strtoul(texto.c_str() + (i == std::string::npos ? 0 : i + 1), nullptr, 10);
}

// Overwrites the double (or float) at a byte of a file with another value.
template <typename T> void cambia(const std::filesystem::path &f, size_t byte, T v)
{
    std::string d = UnidadPrueba::lee(f);
    ASSERT_GE(d.size(), byte + sizeof v) << f;
    memcpy(&d[byte], &v, sizeof v);
    UnidadPrueba::escribe(f, d);
}

}   // namespace

// An 8 x 8 plate, simply supported, clamped, simply supported and free on
// its four edges, in patches of 3 x 3 nodes, thin (MINDLIN_NO: the bars
// take no shear strain).  The grillage solved directly from the slab
// model's own records gives the solver's displacements of every patch
// variable within 1e-8; from the solver's patch displacements the slab
// results' displacements are the patches' exactly, and the shears and
// moments at the edges the bars' (pinned ends at the supported edges).
// A value changed in DSS or in LS.esf is caught by each reference that
// reads it, with its place.
TEST_F(ReferenciaLosas, UnaPlacaDeBordesMezcladosEnRetalesDeTres)
{
    PlacaPrueba p;
    p.n = 8, p.m = 8;
    std::memcpy(p.borde, "SESN", 4);
    ASSERT_EQ(calcula(p, "MINDLIN_NO= RETAL=3 SALIDA=1"), "");
    std::string texto;
    EXPECT_EQ(referencia("resuelve_emparrillado.py", grillage(), &texto), 0) << texto;
    EXPECT_GE(cuenta(texto, "retales,"), 4ul) << texto;
    EXPECT_EQ(cuenta(texto, "grados del edificio"), 0ul) << texto;   // the plate hangs from its own restraints
    EXPECT_GE(cuenta(texto, "valores comparados"), 81ul * 3 * 4) << texto;   // the restraints too
    EXPECT_EQ(referencia("recupera_dss.py", recuperacion(true), &texto), 0) << texto;
    EXPECT_EQ(cuenta(texto, "nudos,"), 81ul) << texto;
    EXPECT_GE(cuenta(texto, "esfuerzos comparados"), 4ul * 7 * 2) << texto;
    EXPECT_GT(cuenta(texto, "nudos de barra y plantas"), 0ul) << texto;   // the held edge nodes in BARRLOSA.RES

    // each reference says which value of which file is wrong
    const std::filesystem::path dss = unidad.en(std::string(TMP) + "/EJEMPLO.DSS");
    const std::string antes = UnidadPrueba::lee(dss);
    // the first patch's first disconnected node's w under the loaded
    // hypothesis: after the sub-structures before the slabs
    std::string retal = UnidadPrueba::lee(unidad.en("retal.tmp"));
    ASSERT_GE(retal.size(), 18u);
    uint16_t previas = 0, conectados = 0;
    memcpy(&previas, retal.data(), 2);
    memcpy(&conectados, retal.data() + 2 + 12, 2);
    const std::string sst = UnidadPrueba::lee(unidad.en("usr/VELK/FRONT/PARAMETR.SST"));
    size_t valores = 0, hipotesis = 0;
    for (size_t s = 0; s + 28 <= sst.size(); s += 28) {
        uint32_t nv = 0;
        uint16_t usos = 0;
        memcpy(&nv, sst.data() + s + 2, 4);
        memcpy(&usos, sst.data() + s + 18, 2);
        valores += (size_t)nv * usos;
    }
    ASSERT_GT(valores, 0u);
    hipotesis = antes.size() / 8 / valores;
    size_t delante = 0;
    for (size_t s = 0; s < previas && 28 * s + 28 <= sst.size(); s++) {
        uint32_t nv = 0;
        uint16_t usos = 0;
        memcpy(&nv, sst.data() + 28 * s + 2, 4);
        memcpy(&usos, sst.data() + 28 * s + 18, 2);
        delante += (size_t)nv * usos * hipotesis;
    }
    const size_t byte = (delante + 3 * (conectados + 1)) * 8;
    double w = 0;
    memcpy(&w, antes.data() + byte, 8);
    cambia(dss, byte, w * (1 + 1e-6));
    EXPECT_EQ(referencia("resuelve_emparrillado.py", grillage(), &texto), 1) << texto;
    EXPECT_NE(texto.find("subestructura " + std::to_string(previas + 1) + ", uso 0, nudo local " +
                         std::to_string(conectados + 2) + " "),
              std::string::npos)
        << texto;
    EXPECT_EQ(referencia("recupera_dss.py", recuperacion(true), &texto), 1) << texto;
    EXPECT_NE(texto.find("LS.des nudo"), std::string::npos) << texto;
    UnidadPrueba::escribe(dss, antes);

    const std::filesystem::path esf = unidad.en(std::string(TMP) + "/LS.esf");
    ASSERT_EQ(referencia("recupera_dss.py", recuperacion(true), &texto), 0) << texto;
    const std::string fuerzas = UnidadPrueba::lee(esf);
    float m = 0;
    memcpy(&m, fuerzas.data() + 12, 4);   // node 0, hypothesis 0: its moment Y, at a corner of two edges
    cambia(esf, 12, m + 1.0f);
    EXPECT_EQ(referencia("recupera_dss.py", recuperacion(true), &texto), 1) << texto;
    EXPECT_NE(texto.find("LS.esf nudo n 0 "), std::string::npos) << texto;
    UnidadPrueba::escribe(esf, fuerzas);

    const std::filesystem::path res = unidad.en("usr/VELK/FRONT/BARRLOSA.RES");
    const std::string barras = UnidadPrueba::lee(res);
    double v = 0;
    ASSERT_GE(barras.size(), 8u);
    memcpy(&v, barras.data(), 8);
    cambia(res, 0, v + 1e-3);
    EXPECT_EQ(referencia("recupera_dss.py", recuperacion(true), &texto), 1) << texto;
    EXPECT_NE(texto.find("BARRLOSA.RES hipotesis 0, valor 0 "), std::string::npos) << texto;
}

// A group of three storeys of a 6 x 6 plate clamped and simply supported
// on alternate edges, in patches of 3 x 3 nodes, with shear strain and the
// torsion halved (COEFMULTTOR): every patch has three uses, the slab's own
// nodes shifted storey by storey.  Both references agree as above.
TEST_F(ReferenciaLosas, TresPlantasDeUnaPlacaConCortanteYTorsionReducida)
{
    PlacaPrueba p;
    p.n = 6, p.m = 6;
    std::memcpy(p.borde, "ESES", 4);
    p.plantas = 3;
    ASSERT_EQ(calcula(p, "RETAL=3 SALIDA=1 COEFMULTTOR=0.5"), "");
    std::string texto;
    EXPECT_EQ(referencia("resuelve_emparrillado.py", grillage(), &texto), 0) << texto;
    EXPECT_GE(cuenta(texto, "usos,"), 3ul * cuenta(texto, "retales,")) << texto;
    EXPECT_GE(cuenta(texto, "retales,"), 2ul) << texto;
    EXPECT_GE(cuenta(texto, "valores comparados"), 3ul * 49 * 3 * 4) << texto;
    EXPECT_EQ(referencia("recupera_dss.py", recuperacion(false), &texto), 0) << texto;
    EXPECT_EQ(cuenta(texto, "nudos,"), 49ul) << texto;
    EXPECT_EQ(cuenta(texto, "plantas,"), 3ul) << texto;
    EXPECT_GE(cuenta(texto, "esfuerzos comparados"), 4ul * 5 * 2 * 3) << texto;
}

// The shipped example's own slabs (a solid and a waffle slab on two
// storeys, their edge beams moved into the patches with their span loads,
// the building's columns and walls under them): the variables the slabs
// share with the building take the solver's values, every other one is
// solved from the slabs' bars, and all agree with the solver's within 1e-8.
// Both meshes' slab results are the patches' displacements and the bars'
// forces, and BARRLOSA.RES holds the edge beams' nodes as the solver moved
// them.
TEST_F(ReferenciaLosas, LasLosasDelEjemploSonLasDeSusBarras)
{
    for (const auto &[programa, argumento] : std::vector<std::pair<std::string, std::string>>{
             {DORVALE_PROGRAMA, "prulos.tmp"}, {NOLTRA_PROGRAMA, ""}, {GALEND_PROGRAMA, ""}})
        ASSERT_EQ(corre(programa, argumento, "SALIDA=1"), "");
    std::filesystem::copy_file(unidad.en(RETAL), unidad.en("retal.tmp"));
    guarda_agrupaciones();
    ASSERT_EQ(corre(MARNEK_PROGRAMA, "", "SALIDA=1"), "");
    std::string texto;
    EXPECT_EQ(referencia("resuelve_emparrillado.py", grillage(), &texto), 0) << texto;
    EXPECT_GE(cuenta(texto, "retales,"), 10ul) << texto;
    EXPECT_GT(cuenta(texto, "grados del edificio"), 0ul) << texto;
    EXPECT_GT(cuenta(texto, "incognitas,"), 20ul * cuenta(texto, "grados del edificio")) << texto;
    EXPECT_EQ(referencia("recupera_dss.py", recuperacion(false, 2), &texto), 0) << texto;
    EXPECT_EQ(cuenta(texto, "plantas,"), 2ul) << texto;
    EXPECT_GT(cuenta(texto, "esfuerzos comparados"), 1000ul) << texto;
    // the second mesh, the waffle slab, after the first's blocks
    const size_t segunda = texto.find("malla 1:");
    ASSERT_NE(segunda, std::string::npos) << texto;
    EXPECT_GT(cuenta(texto.substr(segunda), "nudos,"), 0ul) << texto;
    EXPECT_GT(cuenta(texto.substr(segunda), "esfuerzos comparados"), 100ul) << texto;
    EXPECT_GT(cuenta(texto, "nudos de barra y plantas"), 0ul) << texto;   // the edge beams' nodes for KIRVO
    EXPECT_GT(cuenta(texto, "no nulos"), 0ul) << texto;
}

// An 8 x 8 plate on ground (subgrade modulus 1000 t/m3), free on every
// edge, with shear strain: its bars are beams on a Winkler strip of half
// their width, which the references solve exactly (the beam's field by its
// matrix exponential, the twist by its hyperbolic solution).  The solver's
// displacements and the slab results' end forces, the soil's share in
// them, are those of that element.
TEST_F(ReferenciaLosas, UnaLosaSobreElTerrenoLibreEnSusBordes)
{
    PlacaPrueba p;
    p.n = 8, p.m = 8;
    std::memcpy(p.borde, "NNNN", 4);
    p.balasto = 1000;
    ASSERT_EQ(calcula(p, "RETAL=3 SALIDA=1"), "");
    std::string texto;
    EXPECT_EQ(referencia("resuelve_emparrillado.py", grillage(), &texto), 0) << texto;
    EXPECT_EQ(cuenta(texto, "grados del edificio"), 0ul) << texto;
    EXPECT_GE(cuenta(texto, "valores comparados"), 81ul * 3 * 4) << texto;
    EXPECT_EQ(referencia("recupera_dss.py", recuperacion(false), &texto), 0) << texto;
    EXPECT_GE(cuenta(texto, "esfuerzos comparados"), 4ul * 7 * 2 * 4) << texto;
}

// An 18 x 18 plate clamped on its edges with the coarse cells of MALLAVAR:
// away from the edges the slab model builds blocks of 3 x 3 cells as one
// cell of bars three cells long, their inner nodes' loads handed to the
// bars' ends.  The grillage solved directly is the solver's; the nodes of
// the patches are LS.des's, every coarse cell's inner nodes lie on the
// plane of a corner and its two side neighbours, and the bars' forces are
// LS.esf's away from the cells' sides.
TEST_F(ReferenciaLosas, UnaPlacaConCeldasGruesas)
{
    PlacaPrueba p;
    p.n = 18, p.m = 18;
    std::memcpy(p.borde, "EEEE", 4);
    ASSERT_EQ(calcula(p, "RETAL=5 SALIDA=1 MALLAVAR=1"), "");
    std::string texto;
    EXPECT_EQ(referencia("resuelve_emparrillado.py", grillage(), &texto), 0) << texto;
    EXPECT_EQ(cuenta(texto, "grados del edificio"), 0ul) << texto;
    EXPECT_EQ(referencia("recupera_dss.py", recuperacion(false), &texto), 0) << texto;
    EXPECT_EQ(cuenta(texto, "nudos,"), 19ul * 19) << texto;
    EXPECT_GT(cuenta(texto, "nudos dentro de celdas gruesas"), 0ul) << texto;
    EXPECT_GE(cuenta(texto, "celdas gruesas,"), 4ul) << texto;
    EXPECT_GE(cuenta(texto, "esfuerzos comparados"), 4ul * 17 * 2) << texto;
}
