// Tests of the materials record: the reading rules of the concrete-code and
// cold-formed files, the content checks (each leaves the part unloaded),
// the installed files, laps and anchorages read and computed, and the
// accessors.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "acero.h"
#include "materiales_prueba.h"

namespace {

// The cases build a small sample file with prueba_datmater, load it with lee_texto and look at the
// global DatMater record. The expected lengths of that sample come from prueba_longitud, so they
// can be checked for any steel, concrete, diameter and kind.
class Materiales : public PruebaMateriales {};

TEST_F(Materiales, ReglasDeLectura)
{
    // The second argument is the file's unit system; 2 means stresses in MPa, which the reader has
    // to convert.
    lee_texto(1, prueba_datmater(1, 2));
    ASSERT_EQ(DatMater.normaHorm, 1);
    // MPa to kp/cm2 on the stresses only.
    EXPECT_NEAR(DatMater.hormigon[0].fck, 25 * 10.19367991845056, 1e-9);
    EXPECT_NEAR(DatMater.hormigon[0].fck, 254.842, 1e-3);
    // The safety factor has no unit, so the conversion must leave it at 1.5.
    EXPECT_DOUBLE_EQ(DatMater.hormigon[0].gamma_c, 1.5);
    EXPECT_NEAR(DatMater.acero[1].Es, 200000 * 10.19367991845056, 1e-6);
    EXPECT_NEAR(DatMater.aceroDif[0].coef_adherencia, 0.65 * 10.19367991845056, 1e-9);
    EXPECT_STREQ(DatMater.hormigon[1].texto, "segundo");
    // 1-based defaults stored 0-based.
    EXPECT_EQ(DatMater.hormDefecto, 0);
    // The file names steel 2 as the default, counted from 1; the record keeps 1. Series and bond
    // groups are shifted in the same way.
    EXPECT_EQ(DatMater.aceroDefecto, 1);
    EXPECT_EQ(DatMater.acero[1].serie, 1);
    EXPECT_EQ(DatMater.acero[0].indAceroDif[2], 1);
    EXPECT_EQ(DatMater.tipo_norma, 0);
    EXPECT_DOUBLE_EQ(DatMater.coefMultFcd_diagrama_rect, 0.8);
    EXPECT_DOUBLE_EQ(DatMater.CuantiaGeoPilaresPorAcero_ConAccDin[1], 0.008);
    EXPECT_DOUBLE_EQ(DatMater.coefCuantiaMinAxilAcero, 0.12);
    // Ratios of compatible pairs only; block k in element k.
    EXPECT_NEAR(DatMater.mat_acero[0].hormigon[1].cuanmin[6], 0.0071, 1e-12);
    // Steel 1 and concrete 1 are marked incompatible, so the pair has no arrays at all. Code that
    // walks the pairs must look at compatibilidad before following these pointers.
    EXPECT_EQ(DatMater.mat_acero[1].hormigon[1].cuanmin, nullptr);
    EXPECT_EQ(DatMater.mat_acero[1].hormigon[1].diametro, nullptr);
    // Distinct diameters by area; the shared name "16" is one entry.
    ASSERT_EQ(DatMater.numDiamsAbs, 4);
    // The first series has three diameters and the second two, with "16" in both: 3 + 2 - 1 = 4
    // distinct entries. The second series therefore points back to entry 1, whose owner stays
    // series 0, and its "25" gets entry 3.
    EXPECT_EQ(DatMater.serie[1].diam[0].indDiamAbs, 1);
    EXPECT_EQ(DatMater.serie[0].diam[1].indDiamAbs, 1);
    EXPECT_EQ(DatMater.diamAbs[1].serie, 0);
    EXPECT_EQ(DatMater.serie[1].diam[1].indDiamAbs, 3);
    // Column data only for usable diameters.
    EXPECT_EQ(DatMater.serie[0].diam[0].datosPil, nullptr);
    // Being usable in walls is enough for a diameter to carry column data: "25" is refused for
    // columns and still has datosPil.
    EXPECT_TRUE(DatMater.serie[1].diam[1].utilizable_en_pantallas);
    EXPECT_FALSE(DatMater.serie[1].diam[1].utilizable_en_pilares);
    EXPECT_EQ(DatMater.serie[1].diam[1].datosPil->indDiamEstrMin[0], 1);
}

TEST_F(Materiales, SistemaUnoNoConvierte)
{
    // In system 1 the stresses are already in kp/cm2, so the 25 of the file stays 25 where system
    // 2 would give 254.842.
    lee_texto(1, prueba_datmater(1, 1));
    ASSERT_EQ(DatMater.normaHorm, 1);
    EXPECT_DOUBLE_EQ(DatMater.hormigon[0].fck, 25.);
}

TEST_F(Materiales, LongitudesLeidasSinTope)
{
    lee_texto(2, prueba_datmater(2));
    ASSERT_EQ(DatMater.normaHorm, 2);
    // Diameters in the series of each steel of the sample. The loops stop there because a higher
    // index is not a valid diameter.
    const int numDiams[2] = {3, 2};
    for (uint16_t a = 0; a < 2; a++)
        for (uint16_t h = 0; h < 2; h++) {
            // The incompatible pair has no stored lengths, so asking for one would be reported
            // instead of answered.
            if (a == 1 && h == 1) continue;
            for (int acc = 0; acc < 2; acc++)
                for (int k = 0; k < 10; k++)
                    for (uint16_t d = 0; d < numDiams[a]; d++)
                        ASSERT_EQ(dmater_anclaje(a, h, d, acc, k), prueba_longitud(a, acc, k, d, h))
                            << a << h << acc << k << d;
        }
    // Values above 255 are kept whole (kind 9 reaches 290 and more).
    EXPECT_EQ(dmater_long_patilla_pos_II(0, 1, 2, CIERTO), prueba_longitud(0, 1, 9, 2, 1));
    EXPECT_GT(dmater_long_patilla_pos_II(0, 1, 2, CIERTO), 255);
    EXPECT_EQ(dmater_anclaje_minimo_pos_I(0, 0, 1, FALSO), prueba_longitud(0, 0, 1, 1, 0));
    EXPECT_EQ(dmater_long_patilla_pos_I(0, 0, 1, FALSO), prueba_longitud(0, 0, 4, 1, 0));
    EXPECT_EQ(dmater_anclaje_minimo_pos_II(1, 0, 1, FALSO), prueba_longitud(1, 0, 6, 1, 0));
    EXPECT_EQ(dmater_long_solape(0, 1, 2, CIERTO), prueba_longitud(0, 1, -1, 2, 1));
    EXPECT_EQ(dmater_long_solape(1, 0, 1, FALSO), prueba_longitud(1, 0, -1, 1, 0));
    // A stored one-byte form reports what it cannot hold.
    ignora_informes(1);
    // A length of 300 does not fit in one byte, so it is held at 255 with a report instead of
    // wrapping round to 44.
    EXPECT_EQ(dmater_long_en_byte(300), 255);
    EXPECT_EQ(informes("longitud_cm <= 255"), 1);
    EXPECT_EQ(dmater_long_en_byte(200), 200);
}

TEST_F(Materiales, SolapeDeTodoDiametroYRechazoConNormaYDiametro)
{
    lee_texto(1, prueba_datmater(1));
    // "12", usable in neither, has no lap line: EHE-08 69.5.2.2 gives it
    // 2.0 x its basic anchorage, 2.0 x 200 = 400 cm
    EXPECT_EQ(dmater_long_solape(0, 0, 0, FALSO), 400);
    // The same rule with the other flag and concrete: the factor 2.0 applies to the basic
    // anchorage of that very combination, kind 0.
    EXPECT_EQ(dmater_long_solape(0, 1, 0, CIERTO), 2 * prueba_longitud(0, 1, 0, 0, 1));
    // a lap that cannot be given is refused, naming the code and the diameter
    uint16_t cm = 7;
    // The call runs inside prueba_informes, which hands back the reports as texts, so their
    // wording can be examined.
    std::vector<std::string> cajas = prueba_informes([&] {
        EXPECT_FALSE(dmater_solape(1, 1, 0, FALSO, POS_I, CIERTO, 1., CIERTO, &cm));   // S2 and HA-30 incompatible
    });
    // cm started at 7, so a 0 here proves that a refusal clears the output and does not leave an
    // old length in it.
    EXPECT_EQ(cm, 0);
    ASSERT_EQ(cajas.size(), 1u);
    // The report has to let a user find the case, so it must carry the code, the diameter and the
    // steel.
    EXPECT_NE(cajas[0].find("Norma 1"), std::string::npos) << cajas[0];
    EXPECT_NE(cajas[0].find("16"), std::string::npos) << cajas[0];
    EXPECT_NE(cajas[0].find("S2"), std::string::npos) << cajas[0];
    // The first series has diameters 0 to 2. Index 3 is the first one past the end: the answer is
    // 0, with one report.
    cajas = prueba_informes([&] { EXPECT_EQ(dmater_long_solape(0, 0, 3, FALSO), 0); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(informes("solape > 0"), 0);
    ignora_informes(2);
    // An anchorage of the incompatible pair is refused in the same spirit as the lap: 0, and a
    // report on the compatibility check.
    EXPECT_EQ(dmater_anclaje_minimo_pos_I(1, 1, 0, FALSO), 0);
    EXPECT_EQ(informes("DatMater.mat_acero[acero].hormigon[horm].compatibilidad"), 1);
}

TEST_F(Materiales, NormasCincoASieteTerminanTrasLosPilares)
{
    // For these codes the lengths are not in the file: they are computed after the column data is
    // read, so anchorages and laps must be there even though the sample stops earlier.
    for (int norma : {5, 6, 7}) {
        dmater_libera();
        // Anything after the column data would be a foreign value: none is read.
        lee_texto(norma, prueba_datmater(norma));
        ASSERT_EQ(DatMater.normaHorm, norma);
        EXPECT_GT(dmater_anclaje(0, 0, 1, FALSO, 0), 0);
        // The first entry of the stored lengths is the lap. Diameter 0 is usable in neither
        // columns nor walls and gets one too.
        EXPECT_GT(DatMater.mat_acero[0].hormigon[0].diametro[0][0], 0);   // not usable, a lap all the same
        EXPECT_GT(dmater_long_solape(0, 0, 1, FALSO), 0);
        // Both halves get the same values.
        for (int b = 0; b < DATMATER_BYTES_MITAD; b++)
            EXPECT_EQ(DatMater.mat_acero[0].hormigon[1].diametro[2][b],
                      DatMater.mat_acero[0].hormigon[1].diametro[2][DATMATER_BYTES_MITAD + b]);
    }
}

// Each case breaks one line of the small file; the reader reports the check
// and leaves the concrete part unloaded and empty.
TEST_F(Materiales, ComprobacionesDeContenido)
{
    // Each row holds the text to find, its replacement, the check that must be reported and the
    // code whose sample is used. The area rows show the rule on names: a shared name, "16", must
    // have the same area in both series, and different names must differ in both area and
    // diameter, so a "25" with the area 0.000314 or the diameter 20 is refused.
    const struct {
        std::string de, a, informe;
        int norma;
    } casos[] = {
        {"2\t1\t; unidades", "3\t1\t; unidades", "sist_unidades == 2", 1},
        {"\t1\t; unidades", "\t2\t; unidades", "version == 1", 1},
        {"2\t1\t; hormigones", "0\t1\t; hormigones", "DatMater.numHorms > 0", 1},
        {"2\t1\t; hormigones", "2\t3\t; hormigones", "DatMater.hormDefecto > 0 && DatMater.hormDefecto <= DatMater.numHorms", 1},
        {"2\t2\t; aceros", "2\t0\t; aceros", "DatMater.aceroDefecto > 0 && DatMater.aceroDefecto <= DatMater.numAceros", 1},
        {"2\t2\t; aceros", "256\t1\t; aceros", "DatMater.numAceros <= 255", 1},
        {"\"S2\"\t500\t1.15\t200000\t\"EF\"\t2", "\"S2\"\t500\t1.15\t200000\t\"EF\"\t0", "DatMater.acero[i].serie > 0", 1},
        {"\t1\t3\t1\t1\t2\n", "\t1\t3\t1\t1\t3\n", "DatMater.acero[i].indAceroDif[j] < DatMater.numAcerosDif", 1},
        {"1\t0\t; compatibilidad", "1\t2\t; compatibilidad", "compatible == 0", 1},
        {"0.85\t; parabola", "0.7\t; parabola", "DatMater.coefMultFcd_parabola_rect >= 0.75 && DatMater.coefMultFcd_parabola_rect <= 1.", 1},
        {"0.01\t; alargamiento", "0.03\t; alargamiento", "DatMater.alargamiento_en_rotura_acero >= 0.002 && DatMater.alargamiento_en_rotura_acero <= 0.02", 1},
        {"0.9\t; pilares", "0.6\t; pilares", "DatMater.coefReductor_resistencia_horm_pilares >= 0.65 && DatMater.coefReductor_resistencia_horm_pilares <= 1.", 1},
        {"1\t15\t; formato", "3\t15\t; formato", "tipo_norma == 2", 1},
        {"1\t15\t; formato", "1\t30\t; formato", "DatMater.coefCompatibilizacion_TA >= 8. && DatMater.coefCompatibilizacion_TA <= 25.", 1},
        {"2\t; series", "1\t; series", "DatMater.acero[i].serie < DatMater.numSeries", 5},
        {"3\t; serie 1", "4\t; serie 1", "numDiamsAcero[j] == DatMater.serie[i].numDiams", 5},
        {"2\t1\t0\t30", "3\t1\t0\t30", "indDiam < DatMater.serie[i].numDiams", 5},
        {"2\t1\t0\t30", "1\t1\t0\t30", "DatMater.serie[i].diam[indDiam].utilizable_en_pilares == FALSO", 5},
        {"2\t1\t0\t30", "2\t0\t0\t30", "DatMater.serie[i].diam[indDiam].utilizable_en_pilares || DatMater.serie[i].diam[indDiam].utilizable_en_pantallas", 5},
        {"1\t0\t1\t28\t0\t0\t1\t0", "1\t0\t1\t28\t0\t0\t1\t2", "DatMater.serie[i].diam[indDiam].datosPil->indDiamEstrMin[k] < DatMater.serie[k].numDiams", 5},
        {"1\t\"16\"\t16\t0.000201", "1\t\"16\"\t16\t0.000202", "DatMater.serie[i].diam[j].area_m2 == DatMater.serie[serie].diam[indDiam].area_m2", 5},
        {"2\t\"25\"\t25\t0.000491", "2\t\"25\"\t25\t0.000314", "DatMater.serie[i].diam[j].area_m2 != DatMater.serie[serie].diam[indDiam].area_m2", 5},
        {"2\t\"25\"\t25\t0.000491", "2\t\"25\"\t20\t0.000491", "DatMater.serie[i].diam[j].diametro_mm != DatMater.serie[serie].diam[indDiam].diametro_mm", 5},
        {"\n200\t201\n", "\n0\t201\n", "anclaje > 0", 1},
    };
    for (const auto &c : casos) {
        std::string t = prueba_datmater(c.norma);
        size_t p = t.find(c.de);
        // A row that no longer matches the sample has to stop the test, because otherwise an
        // intact file would be read.
        ASSERT_NE(p, std::string::npos) << c.de;
        t.replace(p, c.de.size(), c.a);
        // The record is emptied before the damaged text is read, so the nulls and zeros checked
        // below do not depend on what the previous row left.
        dmater_libera();
        ignora_informes(4);
        lee_texto(c.norma, t);
        // The expected check has to appear at least once; one damaged value may set off further
        // reports, so the number is left open.
        EXPECT_GE(informes(c.informe), 1) << c.informe;
        EXPECT_EQ(DatMater.normaHorm, 0) << c.informe;
        EXPECT_EQ(DatMater.hormigon, nullptr);
        // After a refusal the three arrays are null and the steel count is 0, so a loop over the
        // steels does nothing.
        EXPECT_EQ(DatMater.mat_acero, nullptr);
        EXPECT_EQ(DatMater.serie, nullptr);
        EXPECT_EQ(DatMater.numAceros, 0);
        plat_caja_reinicia();
    }
}

TEST_F(Materiales, SolapesDeParesIncompatiblesYDiametrosSinUso)
{
    std::string t = prueba_datmater(1);
    // The last lap line is of S2 with concrete 2, incompatible: it must be 0.
    size_t p = t.rfind("\t0\n");
    ASSERT_NE(p, std::string::npos);
    // The three characters of the match are a tab, the 0 and the line end. Changing the 0 to 7
    // gives a lap to a pair that must have none.
    t.replace(p, 3, "\t7\n");
    ignora_informes(2);
    lee_texto(1, t);
    EXPECT_EQ(informes("solape == 0"), 1);
    EXPECT_EQ(DatMater.normaHorm, 0);
}

TEST_F(Materiales, FicherosInstalados)
{
    // This pass goes over the files that are delivered and not the sample. Concrete covers codes 1
    // to 7, cold-formed steel 1 to 4 and rolled steel 1 to 6.
    for (int n = 1; n <= 7; n++) {
        dmater_lee_datmater(n, 1);
        ASSERT_EQ(DatMater.normaHorm, n);
        EXPECT_GT(DatMater.numHorms, 0);
        EXPECT_LE(DatMater.numAceros, 255);
        EXPECT_LE(DatMater.numDiamsAbs, 127);
        for (uint16_t a = 0; a < DatMater.numAceros; a++) {
            // dmater_fyd answers in t/m2, so the bound of 10000 is 1000 kp/cm2, about 98 MPa: low
            // for a reinforcing steel, but enough to show a missing conversion.
            EXPECT_GT(dmater_fyd(a), 10000.);
            for (uint16_t h = 0; h < DatMater.numHorms; h++)
                for (uint16_t d = 0; d < DatMater.serie[DatMater.acero[a].serie].numDiams; d++) {
                    // Anchorage and lap are asked of diameters that columns and walls do not use
                    // as well, since those bars can still need a length.
                    EXPECT_GT(dmater_anclaje(a, h, d, FALSO, 0), 0);
                    EXPECT_GT(dmater_long_solape(a, h, d, CIERTO), 0);   // every diameter
                }
        }
        for (uint16_t h = 0; h < DatMater.numHorms; h++) dmater_Ec(h);
        // The results are dropped on purpose: dmater_Es reports a modulus out of its range, and
        // the check on reports at the end of the test would then fail.
        for (uint16_t a = 0; a < DatMater.numAceros; a++) dmater_Es(a);
    }
    for (int n = 1; n <= 4; n++) {
        dmater_lee_acerocnf(n);
        ASSERT_EQ(DatMater.normaAceroConf, n);
        EXPECT_GT(DatMater.aceroPerfilConf[0].fy, 1000.);
    }
    for (int n = 1; n <= 6; n++) {
        // The rolled-steel file brings its own unit system. The value is saved here to prove that
        // the read gives back the user's.
        int32_t sistema = Internacional.sistema_unidades;
        acerolam_lee(n);
        ASSERT_EQ(DatMater.normaAceroLam, n);
        EXPECT_EQ(Internacional.sistema_unidades, sistema);
        EXPECT_GT(acerolam_num_diametros_perno_anclaje(0), 0u);
        EXPECT_GT(acerolam_limite_elastico_kp_cm2(0), 1000.);
    }
    dmater_libera();
    // One call to dmater_libera clears the three parts, and each one shows it by its code going
    // back to 0.
    EXPECT_EQ(DatMater.normaHorm, 0);
    EXPECT_EQ(DatMater.normaAceroConf, 0);
    EXPECT_EQ(DatMater.normaAceroLam, 0);
    dmater_libera();   // twice is harmless
    EXPECT_EQ(informes(""), 0);
    EXPECT_TRUE(registro().empty());
}

TEST_F(Materiales, LaNormaCargadaNoSeLeeOtraVez)
{
    dmater_lee_datmater(1, 1);
    ASSERT_EQ(DatMater.normaHorm, 1);
    // Keeping the pointer gives a stronger check than comparing values: freeing the array and
    // reading the same data again would normally move it.
    const hormigon_t *antes = DatMater.hormigon;
    std::filesystem::remove(unidad.en("usr/VELK/CONFIG/DATMATER.N01"));
    dmater_lee_datmater(1, 1);   // a read would stop the test: the file is gone
    EXPECT_EQ(DatMater.hormigon, antes);
    dmater_lee_acerocnf(2);
    std::filesystem::remove(unidad.en("usr/VELK/CONFIG/ACEROCNF.N02"));
    // The cold-formed part follows the same rule: with code 2 loaded and its file removed, the
    // second call has nothing to do.
    dmater_lee_acerocnf(2);
    EXPECT_EQ(DatMater.normaAceroConf, 2);
}

TEST_F(Materiales, Conformados)
{
    // The first line is unit system and version, the second the number of steels and the default.
    // In a steel line, the numbers after the name start with the yield stress and valor_2, and the
    // last one is valor_norma.
    UnidadPrueba::escribe(unidad.en("usr/VELK/CONFIG/C.DAT"),
                          "2\t1\n2\t2\n\"A\"\t250\t330\t210000\t0.3\t1\t1.1\t\"t\"\t200\n"
                          "\"B\"\t350\t420\t210000\t0.3\t1\t1.1\t\"u\"\t180\n");
    dmater_lee_acerocnf_fichero(1, "/usr/VELK/CONFIG/C.DAT");
    ASSERT_EQ(DatMater.normaAceroConf, 1);
    EXPECT_EQ(DatMater.aceroPerfilConfDefecto, 1);
    // Only fy is converted here: 350 x 10.19368 = 3567.79 kp/cm2. The next field looks like a
    // stress as well, but it is kept as written.
    EXPECT_NEAR(DatMater.aceroPerfilConf[1].fy, 350 * 10.19367991845056, 1e-9);
    EXPECT_DOUBLE_EQ(DatMater.aceroPerfilConf[1].valor_2, 420.);   // not a stress: kept
    EXPECT_DOUBLE_EQ(DatMater.aceroPerfilConf[1].valor_norma, 180.);
    EXPECT_STREQ(DatMater.aceroPerfilConf[0].texto, "t");
    dmater_libera();
    // This file holds one steel and names the second as default, so the check on the default
    // refuses it.
    UnidadPrueba::escribe(unidad.en("usr/VELK/CONFIG/C.DAT"), "1\t1\n1\t2\n\"A\"\t2500\t0\t2100000\t0.3\t1\t1\t\"t\"\t200\n");
    ignora_informes(1);
    dmater_lee_acerocnf_fichero(1, "/usr/VELK/CONFIG/C.DAT");
    EXPECT_EQ(informes("DatMater.aceroPerfilConfDefecto > 0 && DatMater.aceroPerfilConfDefecto <= DatMater.numAcerosPerfilConf"), 1);
    EXPECT_EQ(DatMater.normaAceroConf, 0);
    EXPECT_EQ(DatMater.aceroPerfilConf, nullptr);
}

/* ---------------------------------------------------------------- computed laps, codes 5 to 7 */

// The rules written out again, for one bar: fcd, fyd and k in kp/cm2.
struct Longitudes {
    int v[11];
};

// Rounds halves up to whole centimetres, as the stored lengths are: 41.46 gives 41 and 53.9 gives
// 54.
static int redondea(double l) { return (int)std::floor(l + 0.5); }

// fi comes in mm and the results are in cm. g is the index of the bond group, which must be 0 to 4
// because it indexes the hook tables of code 5. The codes part in two: 5 has rules of its own, 6
// and 7 share theirs.
static Longitudes calcula(int norma, double fi, double fcd, double fyd, double k, int g, bool usable)
{
    Longitudes r{};
    double fic = fi / 10.;
    auto lb = [&](int pos) {
        double l;
        if (norma == 5) {
            const double F = 10.19367991845056;
            double fcdm = fcd / F;
            // Groups 0 and 1 take the square root of the concrete strength, the rest its 2/3
            // power: for 25 MPa, 5 against 8.55, so the bond grows and the length shrinks.
            double rr = (g <= 1) ? std::sqrt(fcdm) : std::pow(fcdm * fcdm, 1. / 3.);
            // fi / 40 is a quarter of the diameter in cm, which makes this the usual quarter
            // diameter times steel stress over bond stress.
            l = fi / 40. * (fyd / F) / ((k / F) * rr);
            if (pos == 1) l *= 1.5;
            // Comparing the length with fi works because the diameter in mm has the same figure as
            // ten diameters in cm: 20 mm asks for at least 20 cm.
            l = std::max(l, fi);
            return std::max(l, 10.);
        }
        const double F = 10.19367991845056;
        // The steps stand a hair above 420 and 550 because the stress has gone to kp/cm2 and back;
        // a rounding error would otherwise push a grade 420 bar to the factor 1.15.
        double fy = fyd / F, psi_g = fy <= 420.000001 ? 1. : fy <= 550.000001 ? 1.15 : 1.3;
        // For a 12 mm bar with 420 and 25 MPa: 420 / (2.1 x 5) x 1.2 = 48 cm. The root is held at
        // 8.3, so concrete beyond about 69 MPa shortens nothing more.
        l = fy * psi_g / ((fi < 22 ? 2.1 : 1.7) * std::min(std::sqrt(fcd / F), 8.3)) * fic;
        if (pos == 1) l *= 1.3;
        return std::max(l, 30.);
    };
    for (int pos = 0; pos < 2; pos++) {
        double b = lb(pos);
        int base = 1 + 5 * pos;
        r.v[base] = redondea(b);
        r.v[base + 1] = norma == 5 ? redondea(std::max({b / 3., 10 * fic, 10.})) : 30;
        double k2;
        if (norma == 5) {
            // The hook takes 10 diameters off the straight length in groups 2 and 3, and 15 in the
            // others, down to the three minimums. With b = 60, a 20 mm bar and g = 2: 60 - 20 = 40
            // cm.
            k2 = std::max({b - ((g == 2 || g == 3) ? 10 : 15) * fic, b / 3., 10 * fic, 10.});
        } else {
            // ACI 318-19 25.4.3.1, psi_r 1.6, psi_o 1.25; never below ACI 318-05 12.5.2
            const double F = 10.19367991845056, fc = fcd / F, fy = fyd / F;
            const double psi_c = fc < 40 ? fc / 105 + 0.6 : 1.;
            const double ldh = fy * 2. * psi_c / (23 * std::min(std::sqrt(fc), 8.3)) * std::pow(fi, 1.5) / 10;
            k2 = std::max({ldh, 318 * fic / std::sqrt(fcd) * fyd / 4200, 8 * fic, 15.});
        }
        r.v[base + 2] = redondea(k2);
        // This kind starts from the hooked length after rounding, not from k2: 76.522 is stored as
        // 77 and 77 is what enters here. The order matters, because the table is compared to the
        // centimetre.
        r.v[base + 3] = norma == 5 ? redondea(std::max({r.v[base + 2] / 3., 10 * fic, 10.}))
                                   : redondea(std::max({8 * fic, 15., (double)r.v[base + 2]}));
        double patilla;
        if (norma == 5) {
            const double fino[5] = {2, 2, 2.5, 2.5, 3}, grueso[5] = {2.5, 2.5, 4, 4, 4};
            // The small amount taken off keeps floating-point noise from adding a centimetre: a 20
            // mm bar in group 2 gives (9 + 4) x 2 = 26, which must not be raised to 27.
            patilla = std::ceil((9 + (fic < 1.9 ? fino[g] : grueso[g])) * fic - 0.00005);
        } else {
            // The number of diameters steps up after 25.4 mm and again from 43 mm, so 25.4 itself
            // still takes 16.
            patilla = (fi <= 25.4 ? 16 : fi < 43 ? 17 : 18) * fic;
        }
        r.v[base + 4] = redondea(patilla);
    }
    (void)usable;   // every diameter: NBR 6118 alpha0t 2.0, ACI class B 1.3 ld
    r.v[0] = norma == 5 ? redondea(std::max({2.0 * lb(0), 15 * fic, 20.})) : redondea(std::max(1.3 * lb(0), 30.));
    return r;
}

TEST_F(Materiales, LongitudesCalculadasDeLosFicherosInstalados)
{
    for (int norma : {5, 6, 7}) {
        // The record is cleared between codes so that the computed lengths of one code cannot pass
        // for those of the next.
        dmater_libera();
        dmater_lee_datmater(norma, 1);
        ASSERT_EQ(DatMater.normaHorm, norma);
        for (uint16_t a = 0; a < DatMater.numAceros; a++)
            for (uint16_t h = 0; h < DatMater.numHorms; h++) {
                const serie_diametros_t *s = dmater_serie_diametros_acero(a);
                for (uint16_t d = 0; d < s->numDiams; d++) {
                    // The bond group is set per diameter, not per steel, so the strength and bond
                    // of one steel may change along its series.
                    uint16_t g = DatMater.acero[a].indAceroDif[d];
                    const acero_dif_t &gr = DatMater.aceroDif[g];
                    bool usable = s->diam[d].utilizable_en_pilares || s->diam[d].utilizable_en_pantallas;
                    // Design strengths are passed in kp/cm2: the concrete's own over gamma_c, and
                    // the bond group's fyk over gamma_s, not the steel's general value.
                    Longitudes e = calcula(norma, s->diam[d].diametro_mm, DatMater.hormigon[h].fck / DatMater.hormigon[h].gamma_c,
                                           gr.fyk / gr.gamma_s, gr.coef_adherencia, g, usable);
                    // The eleven stored values are compared exactly, which is possible because
                    // both sides are rounded to whole centimetres.
                    for (int b = 0; b < 11; b++)
                        ASSERT_EQ(DatMater.mat_acero[a].hormigon[h].diametro[d][b], e.v[b])
                            << "norma " << norma << " acero " << a << " horm " << h << " diam " << d << " byte " << b;
                }
            }
    }
}

// This is 100 / 9.81. The tests have to use the same factor as the reader: with standard gravity
// it would be 10.1972, and 25 MPa would give 254.93 in place of 254.84.
static constexpr double MPA_ = 10.19367991845056;   // kp/cm2 in one MPa

TEST(LongitudesCalculadas, EjemplosDeLaNormaAci)
{
    // ACI 318-19 table 25.4.2.3 in SI, by hand: ld = fy psi_t psi_g /
    // (2.1 sqrt(f'c)) db up to No. 19, 1.7 from No. 22; stresses given in kp/cm2.
    struct {
        const char *caso;
        int norma, tipo;
        double fi, fc_mpa, fy_mpa, esperado_cm;
    } casos[] = {
        {"12 mm, Grade 420, f'c 25: 420 / (2.1 x 5) x 12 = 480 mm", 6, 0, 12, 25, 420, 48.0},
        {"the same in position II: psi_t 1.3", 6, 5, 12, 25, 420, 62.4},
        {"Chile, the same rule", 7, 0, 12, 25, 420, 48.0},
        {"No. 22: 420 / (1.7 x 5.2915) x 22.2 = 1036.5 mm", 6, 0, 22.2, 28, 420, 103.65},
        {"Grade 550: psi_g 1.15, 632.5 / 10.5 x 12 = 722.9 mm", 6, 0, 12, 25, 550, 72.286},
        {"f'c 100: sqrt(f'c) held at 8.3, 420 / 17.43 x 15.9 = 383.1 mm", 6, 0, 15.9, 100, 420, 38.313},
        {"No. 10, f'c 42: 293 mm, at least 300 mm", 6, 0, 9.5, 42, 420, 30.0},
        {"design strengths as given: fcd 166.67, fyd 3652 kp/cm2", 6, 0, 12, 166.67 / MPA_, 3652 / MPA_, 50.63},
    };
    // The results are compared before rounding to whole centimetres, so a tolerance of 0.005 cm is
    // enough and shows an error that rounding would hide.
    for (const auto &c : casos)
        EXPECT_NEAR(dmater_long_calculada(c.norma, c.tipo, c.fi, c.fc_mpa * MPA_, c.fy_mpa * MPA_, 0, 1),
                    c.esperado_cm, 0.005)
            << c.caso;
    // kind 1 is always 30.
    EXPECT_DOUBLE_EQ(dmater_long_calculada(6, 1, 12, 166.67, 3652, 0, 1), 30.);
    EXPECT_NEAR(dmater_long_calculada(6, 4, 25.4, 166.67, 3652, 0, 1), 40.64, 1e-9);
    // Just past 25.4 mm the hook goes from 16 to 17 diameters, 17 x 2.55 = 43.35. Kind 9 is the
    // hook of position II and uses the same rule as kind 4.
    EXPECT_NEAR(dmater_long_calculada(7, 9, 25.5, 166.67, 3652, 0, 1), 43.35, 1e-9);
    // Code 5, grade 2, phi 20: t = 4, hook ceil(13 x 2) = 26.
    EXPECT_DOUBLE_EQ(dmater_long_calculada(5, 4, 20, 200, 4000, 4, 2), 26.);
}

TEST(LongitudesCalculadas, PatillaAciPorLaNorma318De2019)
{
    // ACI 318-19 25.4.3.1 in SI, worked by hand: ldh = fy psi_r psi_o psi_c /
    // (23 sqrt(f'c)) db^1.5 with psi_r 1.6, psi_o 1.25 (psi_r psi_o = 2),
    // psi_c = f'c/105 + 0.6 below 40 MPa, 1 from 40; Grade 420.
    //   f'c 25: psi_c = 0.838095, 420 x 2 x 0.838095 / (23 x 5) = 6.121739
    //     12 mm: 6.121739 x 41.569219 = 254.48 mm
    //     16 mm: 6.121739 x 64        = 391.79 mm
    //     25 mm: 6.121739 x 125       = 765.22 mm
    //   f'c 45: psi_c 1, 840 / (23 x 6.708204) = 5.444353
    //     16 mm: 5.444353 x 64        = 348.44 mm
    // The old ACI 318-05 12.5.2 length, 0.24 fy / sqrt(f'c) db, gave 51 cm for
    // the 25 mm bar.
    struct {
        const char *caso;
        int norma, tipo;
        double fi, fc_mpa, esperado_cm;
    } casos[] = {
        {"12 mm, f'c 25", 6, 2, 12, 25, 25.448},
        {"16 mm, f'c 25", 6, 2, 16, 25, 39.179},
        {"25 mm, f'c 25", 6, 2, 25, 25, 76.522},
        {"25 mm, f'c 25, position II: no bond-position factor", 6, 7, 25, 25, 76.522},
        {"Chile, the same rule", 7, 2, 25, 25, 76.522},
        {"16 mm, f'c 45: psi_c 1", 6, 2, 16, 45, 34.844},
        // f'c 100: sqrt held at 8.3, 840 / (23 x 8.3) x 125 = 550.03 mm; the
        // old length 0.2406 x 420 / 10 x 25 = 252.6 mm is shorter.
        {"25 mm, f'c 100: sqrt(f'c) held at 8.3", 6, 2, 25, 100, 55.003},
        // 10 mm in f'c 25: 6.121739 x 31.622777 = 193.59 mm is shorter than
        // the old 318 x 1 / sqrt(254.842) x 4281.346 / 4200 = 20.306 cm, kept.
        {"10 mm, f'c 25: the old length is kept", 6, 2, 10, 25, 20.306},
        // 6 mm in f'c 60: old 318 x 0.6 / sqrt(611.62) x 4281.346 / 4200 =
        // 7.86 cm, new 840 / (23 x 7.746) x 14.697 = 69.3 mm: at least 15 cm.
        {"6 mm, f'c 60: at least 15 cm", 6, 2, 6, 60, 15.0},
    };
    for (const auto &c : casos)
        EXPECT_NEAR(dmater_long_calculada(c.norma, c.tipo, c.fi, c.fc_mpa * MPA_, 420 * MPA_, 0, 1),
                    c.esperado_cm, 0.005)
            << c.caso;
    // Kind 3 takes the hooked length as its floor.
    EXPECT_NEAR(dmater_long_calculada(6, 3, 25, 25 * MPA_, 420 * MPA_, 0, 1), 77., 1e-9);
}

/* ---------------------------------------------------------------- anchorages and laps by code */

static constexpr double MPA = 10.19367991845056;   // kp/cm2 in one MPa

// Characteristic strengths and safety factors are passed apart because the codes use them
// differently: the EHE rows work from fyk, the REBAP and NTC rows from the design stress.
TEST(LongitudesCalculadas, AnclajesPorNormaPosicionDiametroAceroYHormigon)
{
    // dmater_anclaje_norma(code, kind, fi mm, fck, gamma_c, fyk, gamma_s, grade), cm
    struct {
        // Most kinds here are 0 and 5, to show what position II does in each code: the EHE terms
        // grow by about 1.4, REBAP and NTC divide by 0.7 (59.9457 / 0.7 = 85.6368), and CIRSOC
        // halves the bond, so 53.33 becomes 106.67.
        const char *caso;
        int norma, tipo;
        double fi, fck_mpa, gamma_c, fyk_mpa, gamma_s, esperado;
    } casos[] = {
        // lbI = max(m fi2, fyk/20 fi), lbII = max(1.4 m fi2, fyk/14 fi), mm
        {"EHE-08 69.5.1.2 fi20 B500S HA-25 I: max(1.5x400, 25x20) = 600 mm", 1, 0, 20, 25, 1.5, 500, 1.15, 60.},
        {"EHE-08 69.5.1.2 fi20 B500S HA-25 II: max(1.4x1.5x400, 500/14x20) = 840 mm", 1, 5, 20, 25, 1.5, 500, 1.15, 84.},
        {"EHE-08 69.5.1.2 fi12 B400S HA-30 I: max(1.0x144, 20x12) = 240 mm", 1, 0, 12, 30, 1.5, 400, 1.15, 24.},
        {"EHE-08 69.5.1.2 fi12 B400S HA-30 II: max(201.6, 400/14x12) = 342.9 mm", 1, 5, 12, 30, 1.5, 400, 1.15, 34.2857},
        {"EHE-08 69.5.1.2 fi25 B500S HA-40 I: max(1.1x625, 25x25) = 687.5 mm", 1, 0, 25, 40, 1.5, 500, 1.15, 68.75},
        {"EHE-08 69.5.1.2 fi20 least straight max(10 fi, 15, lb/3) = 20", 1, 1, 20, 25, 1.5, 500, 1.15, 20.},
        {"EHE-08 69.5.1.2 fi20 hook 0.7 x 60 = 42", 1, 2, 20, 25, 1.5, 500, 1.15, 42.},
        {"EHE-08 69.5.1.2 fi20 hook II 0.7 x 84 = 58.8", 1, 7, 20, 25, 1.5, 500, 1.15, 58.8},
        // fbd = 0.315 x 20^2/3 = 2.321; lb = 16/4 x 347.83 / 2.321 = 599.5 mm
        {"REBAP art. 81 fi16 A400 C20/25 I", 2, 0, 16, 20, 1.5, 400, 1.15, 59.9457},
        {"REBAP art. 81 fi16 A400 C20/25 II: fbd x 0.7", 2, 5, 16, 20, 1.5, 400, 1.15, 85.6368},
        {"REBAP art. 81 fi16 least max(0.3 lb, 10 fi, 10) = 17.98", 2, 1, 16, 20, 1.5, 400, 1.15, 17.9837},
        // l0 = beta S ds / (7 zul tau1): 4200 x 1.6 / (7 x 18) kp/cm2
        {"CIRSOC 201 18.5.2.1 fi16 ADN-420 H-21 I", 3, 0, 16, 175 / MPA, 1., 4200 / MPA, 1., 53.3333},
        {"CIRSOC 201 18.5.2.1 fi16 ADN-420 H-21 II: tau1 halved", 3, 5, 16, 175 / MPA, 1., 4200 / MPA, 1., 106.667},
        {"CIRSOC 201 18.5.2.1 fi16 H-17 tau1 16 between rows", 3, 0, 16, 140 / MPA, 1., 4200 / MPA, 1., 60.},
        // fctd = 0.21 x 25^2/3 / 1.5 = 1.197, fbd = 2.25 fctd = 2.693, lb = 4 x 391.3 / 2.693
        {"NTC 2018 EN 1992-1-1 8.4.3 fi16 B450C C25/30 I", 4, 0, 16, 25, 1.5, 450, 1.15, 58.1171},
        {"NTC 2018 EN 1992-1-1 8.4.2 fi16 B450C C25/30 II: eta1 0.7", 4, 5, 16, 25, 1.5, 450, 1.15, 83.0245},
    };
    // The last argument, the bond grade, is 1 throughout. The tolerance of 5e-4 cm fits expected
    // values written with four decimals.
    for (const auto &c : casos)
        EXPECT_NEAR(dmater_anclaje_norma(c.norma, c.tipo, c.fi, c.fck_mpa * MPA, c.gamma_c, c.fyk_mpa * MPA,
                                         c.gamma_s, 1),
                    c.esperado, 5e-4)
            << c.caso;
}

TEST(LongitudesCalculadas, SolapesPorNormaDiametroYCuotaSolapada)
{
    // dmater_solape_calculado(code, lb cm, fi mm, fyk, fck, tension, share, close), cm
    struct {
        // The anchorage lb is given, so a row tests the lap rule by itself. traccion tells tension
        // from compression, fraccion is the share of bars lapped in one section and proximas says
        // whether the laps are close together. In the EN rows the factor is the root of the share
        // over 25 %: 50 % gives 1.414, and 100 % would give 2 but is held at 1.5.
        const char *caso;
        int norma;
        double lb, fi, fyk_mpa, fck_mpa;
        BOOL traccion;
        double fraccion;
        BOOL proximas;
        double esperado;
    } casos[] = {
        {"EHE-08 69.5.2.2 over 50 % close: 2.0 x 60", 1, 60, 20, 500, 25, CIERTO, 1., CIERTO, 120.},
        {"EHE-08 69.5.2.2 50 % close: 1.8 x 60", 1, 60, 20, 500, 25, CIERTO, 0.5, CIERTO, 108.},
        {"EHE-08 69.5.2.2 25 % apart: 1.1 x 60", 1, 60, 20, 500, 25, CIERTO, 0.25, FALSO, 66.},
        {"EHE-08 69.5.2.2 33 % close: 1.6 x 60", 1, 60, 20, 500, 25, CIERTO, 1. / 3., CIERTO, 96.},
        {"EHE-08 69.5.2.2 over 50 % apart: 1.4 x 60", 1, 60, 20, 500, 25, CIERTO, 1., FALSO, 84.},
        {"EHE-08 69.5.2.2 compression: 1.0 x 60", 1, 60, 20, 500, 25, FALSO, 1., CIERTO, 60.},
        {"EHE-08 69.5.2.2 lb,neta at least 15 cm: 2.0 x 15", 1, 12, 8, 400, 25, CIERTO, 1., CIERTO, 30.},
        {"REBAP art. 83 30 % and close: 2.0 x 60", 2, 60, 16, 400, 20, CIERTO, 0.3, CIERTO, 120.},
        {"REBAP art. 83 30 % apart: 1.4 x 60", 2, 60, 16, 400, 20, CIERTO, 0.3, FALSO, 84.},
        {"REBAP art. 83 20 % apart: 1.0 x 60", 2, 60, 16, 400, 20, CIERTO, 0.2, FALSO, 60.},
        {"REBAP art. 83 compression", 2, 60, 16, 400, 20, FALSO, 1., CIERTO, 60.},
        {"REBAP art. 83 at least 15 fi", 2, 10, 16, 400, 20, CIERTO, 0.2, FALSO, 24.},
        {"CIRSOC 201 18.6.3 fi16 over 20 % close: 2.2 x 53.33", 3, 160. / 3., 16, 4200 / MPA, 175 / MPA, CIERTO, 1., CIERTO, 117.333},
        {"CIRSOC 201 18.6.3 fi16 20 % apart: 1.4 x 53.33", 3, 160. / 3., 16, 4200 / MPA, 175 / MPA, CIERTO, 0.2, FALSO, 74.6667},
        {"CIRSOC 201 18.6.3 fi12 over 20 % apart: 1.4 x 40", 3, 40, 12, 4200 / MPA, 175 / MPA, CIERTO, 0.5, FALSO, 56.},
        {"CIRSOC 201 18.6.3 compression", 3, 160. / 3., 16, 4200 / MPA, 175 / MPA, FALSO, 1., CIERTO, 53.3333},
        {"EN 1992-1-1 8.7.3 over 50 %: alpha6 1.5", 4, 58.12, 16, 450, 25, CIERTO, 1., CIERTO, 87.18},
        {"EN 1992-1-1 8.7.3 50 %: alpha6 1.414", 4, 58.12, 16, 450, 25, CIERTO, 0.5, CIERTO, 82.1941},
        {"EN 1992-1-1 8.7.3 25 %: alpha6 1.0", 4, 58.12, 16, 450, 25, FALSO, 0.25, CIERTO, 58.12},
        {"NTC 2018 4.1.6.1.4 at least 20 fi", 4, 20, 16, 450, 25, CIERTO, 0.25, CIERTO, 32.},
        {"NBR 6118 9.5.2.2.1 over 50 %: 2.0 x 50", 5, 50, 16, 500, 25, CIERTO, 1., CIERTO, 100.},
        {"NBR 6118 9.5.2.2.1 50 %: 1.8 x 50", 5, 50, 16, 500, 25, CIERTO, 0.5, CIERTO, 90.},
        {"NBR 6118 9.5.2.2.1 20 %: 1.2 x 50", 5, 50, 16, 500, 25, CIERTO, 0.2, CIERTO, 60.},
        {"NBR 6118 9.5.2.3 compression", 5, 50, 16, 500, 25, FALSO, 1., CIERTO, 50.},
        {"NBR 6118 9.5.2.3 compression at least 20 cm", 5, 10, 10, 500, 25, FALSO, 1., CIERTO, 20.},
        {"ACI 318-19 25.5.2.1 class B 1.3 ld", 6, 40, 20, 420, 25, CIERTO, 0.5, CIERTO, 52.},
        {"ACI 318-19 25.5.2.1 at least 30 cm", 6, 20, 10, 420, 25, CIERTO, 1., CIERTO, 30.},
        {"ACI 318-19 25.5.5.1 0.071 fy db, fy 4200 kp/cm2 fi20", 6, 40, 20, 4200 / MPA, 25, FALSO, 1., CIERTO, 58.5068},
        {"ACI 318-19 25.5.5.1 (0.13 fy - 24) db, fy 550 fi20", 6, 40, 20, 550, 25, FALSO, 1., CIERTO, 95.},
        {"ACI 318-19 25.5.5.1 f'c below 21: 4/3, fy 280 fi16", 6, 40, 16, 280, 17, FALSO, 1., CIERTO, 42.4107},
        {"ACI 318-05 12.16.1 Chile at least 30 cm", 7, 40, 10, 280, 25, FALSO, 1., CIERTO, 30.},
    };
    // The place of the minimum matters. In the EHE row with lb = 12 the 15 cm floor goes in before
    // the factor, 2.0 x 15 = 30, while in REBAP it closes the sum: 1.0 x 10 is raised to 15 x 1.6
    // = 24.
    for (const auto &c : casos)
        EXPECT_NEAR(dmater_solape_calculado(c.norma, c.lb, c.fi, c.fyk_mpa * MPA, c.fck_mpa * MPA, c.traccion,
                                            c.fraccion, c.proximas),
                    c.esperado, 5e-4)
            << c.caso;
}

TEST_F(Materiales, AnclajesYSolapesDeLosFicherosInstaladosPorSuNorma)
{
    // EHE-08: B 500 S (steel 1), HA-25 (concrete 0), fi20 (index 6) and fi6 (0, no column or wall bar)
    dmater_lee_datmater(1, 1);
    // The indices used below belong to the installed file of code 1, so the test cannot go on if
    // another code is loaded.
    ASSERT_EQ(DatMater.normaHorm, 1);
    // The arguments are steel, concrete, diameter, the flag and the kind; 0 is the straight length
    // in position I.
    EXPECT_EQ(dmater_anclaje(1, 0, 6, FALSO, 0), 60);   // 69.5.1.2 position I
    EXPECT_EQ(dmater_anclaje(1, 0, 6, FALSO, 5), 84);   // position II
    // The flag changes nothing for this bar: the table of code 1 holds 84 with it and without it.
    EXPECT_EQ(dmater_anclaje(1, 0, 6, CIERTO, 5), 84);
    EXPECT_EQ(dmater_long_solape(1, 0, 6, FALSO), 120);   // 69.5.2.2 alpha 2.0
    uint16_t cm = 0;
    // dmater_solape takes the position, tension, share and closeness that dmater_long_solape
    // leaves out. In position II the lap starts from 84: 2.0 x 84 = 168.
    EXPECT_TRUE(dmater_solape(1, 0, 6, FALSO, POS_II, CIERTO, 1., CIERTO, &cm));
    EXPECT_EQ(cm, 168);
    // In compression the factor is 1.0, so the lap equals the anchorage of 60 whatever the share
    // of bars.
    EXPECT_TRUE(dmater_solape(1, 0, 6, FALSO, POS_I, FALSO, 1., CIERTO, &cm));
    EXPECT_EQ(cm, 60);
    // A quarter of the bars with laps apart takes the smallest tension factor of this test: 1.1 x
    // 60 = 66.
    EXPECT_TRUE(dmater_solape(1, 0, 6, FALSO, POS_I, CIERTO, 0.25, FALSO, &cm));
    EXPECT_EQ(cm, 66);
    // fi6 B 500 S: lb = max(1.5 x 36, 25 x 6) = 150 mm; lap 2.0 x 15
    EXPECT_FALSE(dmater_utilizable_en_pilares(1, 0) || dmater_utilizable_en_pantallas(1, 0));
    EXPECT_EQ(dmater_long_solape(1, 0, 0, FALSO), 30);
    // CIRSOC 201: ADN-420 (steel 1), H-21 (concrete 2), fi16 (index 4): 53.3 and 106.7 cm
    dmater_lee_datmater(3, 1);
    // Loading code 3 replaces code 1, and from here on the same index numbers mean other steels,
    // concretes and diameters.
    ASSERT_EQ(DatMater.normaHorm, 3);
    EXPECT_EQ(dmater_anclaje(1, 2, 4, FALSO, 0), 53);
    EXPECT_EQ(dmater_anclaje(1, 2, 4, FALSO, 5), 107);
    EXPECT_EQ(dmater_long_solape(1, 2, 4, FALSO), 117);   // 2.2 x 53
    // the tables of codes 1 to 4 are written by their own rule, none provisional
    for (int n = 1; n <= 4; n++) {
        // The delivered file is opened as raw text in the built unit, because the phrases looked
        // for are in its comments and the record does not keep them.
        std::ifstream f(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/CONFIG" /
                            ("DATMATER.N0" + std::to_string(n)),
                        std::ios::binary);
        // The extra parentheses round the first iterator are needed: without them the line could
        // be taken for the declaration of a function.
        const std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        EXPECT_NE(texto.find("(regla de la norma " + std::to_string(n) + ")"), std::string::npos) << n;
        EXPECT_EQ(texto.find("provisional"), std::string::npos) << n;
    }
    // ACI 318-19: #3 (index 0) is no column bar; it has its class B lap
    dmater_lee_datmater(6, 1);
    ASSERT_EQ(DatMater.normaHorm, 6);
    EXPECT_FALSE(dmater_utilizable_en_pilares(1, 0));
    // ld = 420 / (2.1 sqrt(21)) x 9.5 mm = 41.46 cm; 1.3 x 41.46 = 53.9
    EXPECT_EQ(dmater_long_solape(1, 0, 0, FALSO), 54);
    EXPECT_EQ(informes(""), 0);
}

/* ---------------------------------------------------------------- accessors */

TEST_F(Materiales, Accesores)
{
    // The sample is loaded in system 1 so that its numbers stay as written; the strengths are then
    // overwritten with round values that can be worked by hand.
    lee_texto(1, prueba_datmater(1, 1));
    ASSERT_EQ(DatMater.normaHorm, 1);
    // A concrete of fck 250 kp/cm2, gamma_c 1.5; reduction 0.9 in columns.
    DatMater.hormigon[0].fck = 250;
    // The record keeps kp/cm2 and the accessors answer in t/m2, ten times more: 250 / 1.5 x 10 =
    // 1666.67.
    DatMater.hormigon[0].Ec = 270000;
    EXPECT_NEAR(dmater_fcd(0), 1666.67, 0.005);
    EXPECT_DOUBLE_EQ(dmater_fck(0), 2500.);
    // The column strength is the design strength times the 0.9 of the sample file: 1666.67 x 0.9 =
    // 1500.
    EXPECT_NEAR(dmater_fcd_pilares(0), 1500., 1e-9);
    EXPECT_NEAR(dmater_fc_compresion_oblicua(0), 901.99, 0.01);
    // At 90 degrees the limit is half the oblique strength above, 901.99 / 2 = 451.0; at 45
    // degrees it rises to 750.
    EXPECT_NEAR(dmater_cortante_max_bielas(90., 0), 451.0, 0.01);
    EXPECT_NEAR(dmater_cortante_max_bielas(45., 0), 750.0, 1e-6);
    EXPECT_NEAR(dmater_fcv(0), 178.6, 0.05);
    // Only the code number is changed, so the same concrete goes through the rules of code 6
    // without another file. It has to be set back to 1 before the rest of the test.
    DatMater.normaHorm = 6;
    // ACI 318-19: the strut of a shear at phi 0.66 sqrt(f'c) (22.5.1.2, phi
    // 0.75), f'c = 250 kp/cm2 = 24.52 MPa: 2 x 0.495 x 4.951 = 4.902 MPa
    EXPECT_NEAR(dmater_fc_compresion_oblicua(0), 4.902 / 0.0980665 * 10, 0.05);
    // Code 6 takes 0.9 of the value that code 1 gives for the same concrete.
    EXPECT_NEAR(dmater_fcv(0), 0.9 * 178.6, 0.05);
    DatMater.normaHorm = 1;
    DatMater.acero[0].Es = 2100000;
    EXPECT_DOUBLE_EQ(dmater_Es(0), 21000000.);
    // 2600000 is above the upper limit of 2.5e6. The range is checked on the stored kp/cm2 figure,
    // not on the answer multiplied by ten.
    DatMater.acero[0].Es = 2600000;
    ignora_informes(1);
    dmater_Es(0);
    EXPECT_EQ(informes("Es > 1.5e6 && Es < 2.5e6"), 1);
    EXPECT_DOUBLE_EQ(dmater_Ec(0), 2700000.);
    // Diameters.
    EXPECT_EQ(dmater_ind_diam_area_min(0, 0.000201), 1);   // equal area: that bar
    // The function picks the first bar with at least the area asked for: 0.0002 m2 is more than
    // "12" has and just under the 0.000201 of "16", so the answer is index 1.
    EXPECT_EQ(dmater_ind_diam_area_min(0, 0.0002), 1);
    // A tiny area is met by the smallest bar, which is index 0.
    EXPECT_EQ(dmater_ind_diam_area_min(0, 0.00001), 0);
    ignora_informes(1);
    EXPECT_EQ(dmater_ind_diam_area_min(0, 0.01), 2);       // beyond the largest: the largest
    EXPECT_EQ(informes(""), 1);
    EXPECT_STREQ(dmater_nombre_acero_dif(0, 2), "G2");
    // The "16" of the second steel is its diameter 0, and the common list has it as entry 1
    // through the first series.
    EXPECT_EQ(dmater_ind_diam_abs(1, 0), 1);
    EXPECT_STREQ(dmater_diametro_abs(3)->nombre, "25");
    EXPECT_DOUBLE_EQ(dmater_diam_mm_diametro(dmater_serie_diametros_acero(1), 1), 25.);
    EXPECT_DOUBLE_EQ(dmater_area_m2_diametro(dmater_serie_diametros_acero(1), 1), 0.000491);
    EXPECT_TRUE(dmater_utilizable_en_pilares(0, 2));
    EXPECT_FALSE(dmater_utilizable_en_pantallas(0, 2));
    EXPECT_DOUBLE_EQ(dmater_estr_pilares_sep_max_cm(0, 2), 30.);
    EXPECT_DOUBLE_EQ(dmater_estr_pilares_factor_nucleo(0, 2), 0.5);
    EXPECT_DOUBLE_EQ(dmater_estr_pilares_factor_lado(1, 1), 0.);
    // The answer is an index in the series of the tie steel, not of the main bar, because
    // indDiamEstrMin keeps one entry per series.
    EXPECT_EQ(dmater_ind_diam_estr_min(0, 1, 2), 1);        // tie steel S2 is of series 1
    EXPECT_EQ(dmater_ind_diam_estr_min(1, 0, 1), 1);
    ignora_informes(2);
    // Diameter 0 of the first steel is not used in columns and has no column data. The call is
    // made for its report, and the returned value is left unchecked.
    dmater_estr_pilares_sep_max_cm(0, 0);
    EXPECT_EQ(informes("DatMater.serie[serie].diam[indDiam].datosPil != NULL"), 1);
    EXPECT_STREQ(dmater_nombre_tipo_material(DATMATER_CONFORMADO), "Acero conformado");
}

TEST_F(Materiales, TensionDeBarra)
{
    lee_texto(1, prueba_datmater(1, 2));
    ASSERT_EQ(DatMater.normaHorm, 1);
    double rel = 0;
    // 400 MPa over 1.15 is 3545.63 kp/cm2. With Es at 2038736 the yield strain is about 0.00174,
    // so 0.001 is elastic and 0.01 is past yield.
    double fyd = 400 * 10.19367991845056 / 1.15;
    double Es = 200000 * 10.19367991845056;
    // The law works in kp/cm2 and the answer is in t/m2, which is where the factor 10 comes from.
    EXPECT_NEAR(dmater_tension_barra(BARR_BARRAS, 0, 0, 0.001, 0, &rel), Es * 0.001 * 10, 1e-6);
    // rel is the stress as a share of fyd, here 2038.74 / 3545.63 = 0.575. It has no unit, so the
    // factor 10 does not touch it.
    EXPECT_NEAR(rel, Es * 0.001 / fyd, 1e-12);
    // Past yield in compression the law subtracts the strain from -fyd, and the small -0.01 is
    // multiplied by ten together with the stress.
    EXPECT_NEAR(dmater_tension_barra(BARR_BARRAS, 0, 0, -0.01, 0, &rel), (-fyd - 0.01) * 10, 1e-6);
    EXPECT_DOUBLE_EQ(rel, -1.);   // capped on the strain's side
    // The share is also capped in tension: the stress is fyd + 0.01, slightly above fyd, and rel
    // still stops at 1.
    dmater_tension_barra(BARR_BARRAS, 0, 0, 0.01, 0, &rel);
    EXPECT_DOUBLE_EQ(rel, 1.);
    // Allowable stresses: modular ratio 15 times Ec.
    EXPECT_NEAR(dmater_tension_barra(BARR_BARRAS, 0, 0, -0.001, TIPO_TA, nullptr),
                -0.001 * 15 * 27000 * 10.19367991845056 * 10, 1e-6);
    // Anchor bolts: the strain itself for non-negative strains.
    acerolam_lee(1);
    // With 0 in place of BARR_BARRAS the bar is taken as an anchor bolt, so the rolled-steel file
    // must be loaded first. The law hands back the strain 0.002, and the change of unit makes it
    // 0.02.
    EXPECT_DOUBLE_EQ(dmater_tension_barra(0, 0, 0, 0.002, 0, nullptr), 0.02);
    // A negative strain gives a true stress in the bolt; the test asks just for its sign.
    EXPECT_LT(dmater_tension_barra(0, 0, 0, -0.0005, 0, nullptr), 0.);
}

}  // namespace
