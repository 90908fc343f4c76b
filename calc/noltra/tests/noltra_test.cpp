// The renumbering step's conversion: a portal frame written by the model
// writer and a model with a substructure used twice, both read back by the
// suite's readers of the index, the limits and the solver's parameter
// record; and every refusal, each leaving no output.
#include "noltra.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "elemento.h"
#include "frparte.h"
#include "frpilar.h"
#include "grabamod.h"
#include "modelo.h"
#include "modelo_noltra.h"
#include "prueba_modelo.h"
#include "velkfrnt.h"

namespace {

// The same six outputs as FINALES below, as bare names to join to front(); the refusal test looks
// for each of them after a failed conversion.
const char *const NOMBRES[] = {"ELEMENTO.DAT", "POS.V3D", "NELEM.V3D", "USOS.V3D", "LIM.V3D", "PARAMETR.FRT"};
const nol_salidas_t FINALES = {ELEM_FICH_DAT, ELEM_FICH_POS, ELEM_FICH_NELEM, ELEM_FICH_USOS, ELEM_FICH_LIM,
                               FR_FICH_PARAMETR_FRT};

// The limits as one vector, the minima of x, y and z first and then the maxima, so that a test can
// compare all six at once. The tests call it between elemento_abre_ficheros and
// elemento_cierra_ficheros.
std::vector<double> limites()
{
    double l[6];
    elemento_lee_limites(l);
    return std::vector<double>(l, l + 6);
}

// ---- a model of the model writer
class NoltraPortico : public PruebaModelo {
public:
    // With an empty name this gives the FRONT folder itself, which is how the model is written and
    // wiped.
    std::filesystem::path front(const std::string &n) { return unidad.en("usr/VELK/FRONT/" + n); }
    std::string toma(const std::string &n) { return UnidadPrueba::lee(front(n)); }
};

TEST_F(NoltraPortico, ElPorticoDelEscritorDeModelosSeLeeConLosLectoresDeLaSuite)
{
    // two founded columns 5 m apart, one floor 3 m up, a beam between them
    grupos({1});
    const uint16_t a = columna(0, 0, 1), b = columna(5, 0, 1);
    planta_uni_t *p = planta_de_grupo(1);
    ASSERT_NE(p, nullptr);
    std::vector<prueba_extremo_t> e = {en_planta(a, 0, 0), en_planta(b, 5, 0)};
    viga(seccion(VPLANA, 0.30, 0.50), {e[0], e[1]});
    hipotesis();
    // Indexed by group number: entry 0 stays null and entry 1 holds the floor of group 1.
    std::vector<planta_uni_t *> g = {nullptr, p};
    std::string errores;
    modelo_t *m = mod_genera(obra(), g.data(), &errores);
    ASSERT_NE(m, nullptr) << errores;
    const mod_rutas_t rutas = {"C:\\OBRAS\\P.TMP\\P.EHP", "C:\\OBRAS\\P.TMP\\P.EPG", nullptr, "C:\\OBRAS\\P.TMP\\P.DES",
                               nullptr};
    ASSERT_TRUE(mod_graba(m, &rutas, &errores)) << errores;
    // what the model writer left of the index is not what is read back
    for (const char *n : {"NELEM.V3D", "POS.V3D", "USOS.V3D", "LIM.V3D"}) std::filesystem::remove(front(n));

    nol_resumen_t r{};
    ASSERT_TRUE(nol_convierte(&FINALES, &errores, &r)) << errores;
    // Two columns and one beam. None is a null record or a use, so as many are indexed as were
    // read.
    EXPECT_EQ(r.registros, 3u);
    EXPECT_EQ(r.indexados, 3u);
    EXPECT_EQ(toma("ELEMENTO.DAT"), toma("ELEMENTO.PRV"));

    // Both parameter records are read back, the conversion's input with CIERTO and its output with
    // FALSO, and compared field by field. The paths have to be compared before fr_libera_front
    // releases the records.
    front_t prv{}, frt{};
    fr_lee_front(&prv, CIERTO, NULL);
    fr_lee_front(&frt, FALSO, NULL);
    EXPECT_EQ(frt.version, 109);
    EXPECT_EQ(frt.NumVar, prv.NumVar);
    EXPECT_EQ(frt.NumElem, prv.NumElem);
    EXPECT_EQ(frt.NumHip, prv.NumHip);
    EXPECT_EQ(frt.NumGdlFijos, prv.NumGdlFijos);
    EXPECT_EQ(frt.NumEsfuerzos, prv.NumEsfuerzos);
    EXPECT_EQ(frt.MaxEsfuerzos, prv.MaxEsfuerzos);
    EXPECT_STREQ(frt.pathEsfuerzos, rutas.esfuerzos);
    EXPECT_STREQ(frt.pathDesplazamientos, rutas.desplazamientos);
    // Two entries of rutas are null; this path has to come back as null too, not as an empty
    // string.
    EXPECT_EQ(frt.pathMuros, nullptr);
    fr_libera_front(&prv, NULL);
    fr_libera_front(&frt, NULL);

    ASSERT_EQ(elemento_abre_ficheros(), 3u);
    // Counted by type, so that the test does not depend on the order in which the model writer put
    // the columns and the beam.
    std::map<uint32_t, int> tipos;
    for (uint32_t i = 0; i < 3; i++) {
        elemento_t el{};
        ASSERT_TRUE(elemento_lee(i, &el));
        // Without uses or null records the index in the view and the place in the file are the
        // same number; the substructure test below has them differ.
        EXPECT_EQ(el.ielem_front, i);
        tipos[el.tipo]++;
        elemento_libera(&el);
    }
    // the columns run from the foundation (z 0) to the floor (z 3) at x 0 and 5
    const std::vector<double> l = limites();
    EXPECT_EQ(l[0], 0.0);
    EXPECT_EQ(l[3], 5.0);
    EXPECT_EQ(l[1], 0.0);
    EXPECT_EQ(l[4], 0.0);
    EXPECT_EQ(l[2], 0.0);
    EXPECT_EQ(l[5], 3.0);
    elemento_cierra_ficheros();
    EXPECT_EQ(tipos, (std::map<uint32_t, int>{{FR_PILAR, 2}, {FR_BAHORZINC, 1}}));
    mod_libera(m);
}

// ---- a model with a substructure
class Noltra : public PruebaRegistro {
public:
    std::filesystem::path front(const std::string &n) { return unidad.en("usr/VELK/FRONT/" + n); }
    std::string toma(const std::string &n) { return UnidadPrueba::lee(front(n)); }
    // Reads one element of the view, returns its x and y and leaves its place among its
    // structure's records in ielem_front. The checks are EXPECT because gtest's ASSERT macros need
    // a function returning void. An element without data gives (-1, -1), which matches no expected
    // point.
    std::pair<double, double> punto(uint32_t ielem, uint32_t *ielem_front)
    {
        elemento_t e{};
        EXPECT_TRUE(elemento_lee(ielem, &e)) << ielem;
        EXPECT_EQ(e.tipo, (uint32_t)FR_PARTE) << ielem;
        std::pair<double, double> r{-1, -1};
        if (e.datos != nullptr) r = {((frparte_t *)e.datos)->x, ((frparte_t *)e.datos)->y};
        *ielem_front = e.ielem_front;
        elemento_libera(&e);
        return r;
    }
};

TEST_F(Noltra, LosUsosSeIndexanEntreLosGeneralesYLaVistaLosLeeDondeEstan)
{
    ModeloNoltra mod;
    mod.escribe(front(""));
    std::string errores;
    nol_resumen_t r{};
    ASSERT_TRUE(nol_convierte(&FINALES, &errores, &r)) << errores;
    EXPECT_EQ(r.registros, 8u);
    // 8 records less the null one and the two uses leave 5.
    EXPECT_EQ(r.indexados, 5u);   // the null record and the uses hold no place
    // The substructure's records count once, however many uses it has.
    EXPECT_EQ(r.registrosSST, 10u);
    EXPECT_EQ(r.usos, 2u);
    EXPECT_EQ(toma("ELEMENTO.DAT"), toma("ELEMENTO.PRV"));
    // the slots: 3 and 4 general parts before each use
    EXPECT_EQ(toma("USOS.V3D"), u16(1) + u16(0) + "S" + f64(0) + f64(1000) + f64(0) + u32(3) + u16(1) + u16(1) +
                                    "S" + f64(0) + f64(2000) + f64(0) + u32(4));
    // The substructure's own record count comes first, then the indexed general records and last
    // the uses; the model without substructures below has just the last two.
    EXPECT_EQ(toma("NELEM.V3D"), u32(10) + u32(5) + u32(2));

    // 5 general parts and 10 for each of the 2 uses. A use's parts go in at its slot, pushed on by
    // the uses before it: the first fills 3..12, general part x = 13 follows at 13, the second
    // starts at 4 + 10 = 14 and fills 14..23, and x = 14 ends the view at 24.
    ASSERT_EQ(elemento_abre_ficheros(), 25u);
    // The points on both sides of each join between general parts and uses. ielem_front counts the
    // null record and the uses as well, so x = 13 is record 5 although only three general parts
    // precede it; inside a use it restarts at 0.
    const struct {
        uint32_t ielem;
        double x, y;
        uint32_t ielem_front;   // its place among its structure's records
    } casos[] = {
        {0, 10, 0, 1},     {2, 12, 0, 3},      {13, 13, 0, 5},     {24, 14, 0, 7},
        {3, 100, 1000, 0}, {12, 109, 1000, 9}, {14, 100, 2000, 0}, {23, 109, 2000, 9},
    };
    for (const auto &c : casos) {
        uint32_t f = 0;
        const auto [x, y] = punto(c.ielem, &f);
        EXPECT_EQ(x, c.x) << c.ielem;
        EXPECT_EQ(y, c.y) << c.ielem;
        EXPECT_EQ(f, c.ielem_front) << c.ielem;
    }
    // the general parts and both uses' copies of the substructure
    EXPECT_EQ(limites(), (std::vector<double>{10, 0, 0, 109, 2000, 0}));
    elemento_cierra_ficheros();
    EXPECT_EQ(registro(), "");
}

TEST_F(Noltra, CadaNegativaNombraLoQueFallaYNoEscribeNada)
{
    // One refusal: the name shown when it fails, the single change made to a good model, and a
    // piece of the message expected. An empty dice stands for the missing PARAMETR.SST, whose text
    // is put in at the check.
    struct caso_t {
        const char *nombre;
        std::function<void(ModeloNoltra &)> cambia;
        const char *dice;
    };
    // Substructures are numbered from 1 and uses from 0, so substructure 2 of 1 and use 2 of 2 are
    // both just past the end. A part takes three consecutive variables: starting at 89 it reaches
    // 91, over the 90 of the structure, and starting at 60 in the substructure its second one, 61,
    // is over 60. The 15850 bytes are 246 of heading, 1830 matrix terms of 8 and two load rows of
    // 482.
    const caso_t casos[] = {
        {"variable fuera de NumVar", [](ModeloNoltra &m) { m.prv[5] = ModeloNoltra::parte(13, 0, 89); },
         "ELEMENTO.PRV: elemento 5: la variable 91 esta fuera de 1..90"},
        {"variable fuera en la subestructura", [](ModeloNoltra &m) { m.sst[9] = ModeloNoltra::parte(109, 0, 60); },
         "elemento 9 de la subestructura 1: la variable 61"},
        {"subestructura que no hay", [](ModeloNoltra &m) { m.prv[6] = ModeloNoltra::uso(2, 1, 2000); },
         "elemento 6: usa la subestructura 2 y hay 1"},
        {"uso que no tiene", [](ModeloNoltra &m) { m.prv[6] = ModeloNoltra::uso(1, 2, 2000); },
         "elemento 6: uso 2 de la subestructura 1, que tiene 2"},
        {"uso repetido", [](ModeloNoltra &m) { m.prv[6] = ModeloNoltra::uso(1, 0, 2000); },
         "elemento 6: el uso 0 de la subestructura 1 ya estaba"},
        {"uso que falta", [](ModeloNoltra &m) { m.prv.erase(m.prv.begin() + 6); },
         "falta el uso 1 de la subestructura 1"},
        {"NumVarTotal", [](ModeloNoltra &m) { m.prv[4] = ModeloNoltra::uso(1, 0, 1000, true, 59); },
         "elemento 4: NumVarTotal 59 y la subestructura 1 tiene 60 variables"},
        {"variables externas", [](ModeloNoltra &m) { m.sstExternas = 6; },
         "elemento 4: 3 variables y la subestructura 1 tiene 6 externas"},
        {"uso sin desplazar", [](ModeloNoltra &m) { m.prv[6] = ModeloNoltra::uso(1, 1, 0, false); },
         "elemento 6: la subestructura 1 tiene 2 usos y este no lleva desplazamiento"},
        {"uso dentro de una subestructura", [](ModeloNoltra &m) { m.sst[2] = ModeloNoltra::uso(1, 0, 5); },
         "elemento 2 de la subestructura 1: una subestructura no puede usar otra"},
        {"hipotesis de la subestructura", [](ModeloNoltra &m) { m.sstNumHip = 3; },
         "la subestructura 1 tiene 3 hipotesis y la estructura 2"},
        {"sin usos", [](ModeloNoltra &m) { m.sstUsos = 0; }, "la subestructura 1 no tiene usos"},
        {"registro mayor que el buffer", [](ModeloNoltra &m) { m.prv[0] = ModeloNoltra::matrices(60); },
         "ELEMENTO.PRV: elemento 0: ocupa 15850 bytes, mas que los 15360"},
        {"bytes tras el ultimo", [](ModeloNoltra &m) { m.cola = "xyz"; },
         "ELEMENTO.PRV: quedan 3 bytes tras sus 8 registros"},
        {"menos registros que NumElem", [](ModeloNoltra &m) { m.numElem = 9; },
         "el fichero se acaba en el elemento 8 de 9"},
        {"grado fijo 0", [](ModeloNoltra &m) { m.fijos[1] = 0; }, "NODFIJOS.PRV: el grado fijo 1 es 0, fuera de 1..90"},
        {"grado fijo tras NumVar", [](ModeloNoltra &m) { m.fijos[2] = 91; }, "el grado fijo 2 es 91"},
        {"NODFIJOS no cuadra", [](ModeloNoltra &m) { m.numGdlFijos = 4; },
         "NODFIJOS.PRV: 12 bytes, y 4 grados fijos ocupan 16"},
        {"COACC no cuadra", [](ModeloNoltra &m) { m.valoresCoacc = 5; },
         "COACC.PRV: 5 valores, y 3 grados fijos por 2 hipotesis son 6"},
        {"sin PARAMETR.SST", [](ModeloNoltra &m) { m.numSST = 0; }, ""},   // written below without the file
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Emptied for each case, so that neither an input nor an output of the case before can
        // decide this one.
        std::filesystem::remove_all(front(""));
        ModeloNoltra m;
        c.cambia(m);
        m.escribe(front(""));
        if (m.numSST == 0) {
            // a parameter record that says one substructure, without its file
            ModeloNoltra con;
            // Written over the changed model: its PARAMETR.PRV declares one substructure again,
            // and only then is PARAMETR.SST taken away. The changed model alone would be a valid
            // one without substructures.
            con.escribe(front(""));
            std::filesystem::remove(front("PARAMETR.SST"));
        }
        std::string errores;
        // The summary is optional: null is passed here, and also in a conversion that succeeds
        // below.
        EXPECT_FALSE(nol_convierte(&FINALES, &errores, nullptr));
        // Looked for as a part of the message, so a case may leave out the file name or the end of
        // the text.
        EXPECT_NE(errores.find(*c.dice != '\0' ? c.dice : "PARAMETR.SST: no existe"), std::string::npos) << errores;
        for (const char *n : NOMBRES) EXPECT_FALSE(std::filesystem::exists(front(n))) << n;
    }
    EXPECT_EQ(registro(), "");
}

TEST_F(Noltra, UnModeloSinSubestructurasNiGradosFijos)
{
    ModeloNoltra m;
    // Without substructures escribe() writes neither ELEMENTO.SST nor PARAMETR.SST, so the default
    // records, which hold two uses, have to be replaced too. NumElem follows the new list by
    // itself.
    m.numSST = 0;
    m.prv = {ModeloNoltra::parte(1, 2), ModeloNoltra::parte(-3, 4)};
    // No fixed DOFs: NODFIJOS.PRV and COACC.PRV are written empty, which the conversion has to
    // accept.
    m.fijos.clear();
    m.escribe(front(""));
    std::string errores;
    ASSERT_TRUE(nol_convierte(&FINALES, &errores, nullptr)) << errores;
    EXPECT_EQ(toma("USOS.V3D"), "");
    EXPECT_EQ(toma("NELEM.V3D"), u32(2) + u32(0));
    ASSERT_EQ(elemento_abre_ficheros(), 2u);
    // The minimum x comes from the second part and the minimum y from the first. That y is 2 and
    // not 0, so limits that started from the origin would fail here.
    EXPECT_EQ(limites(), (std::vector<double>{-3, 2, 0, 1, 4, 0}));
    elemento_cierra_ficheros();
}

}   // namespace
