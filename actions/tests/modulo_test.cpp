// The combination module and the group files: the simple combinations of
// compound ones in their order, the choice of groups, a set without file,
// counts a file written elsewhere could wrap, names of keys, and opening
// files for update: an older file widened with every combination kept, a
// damaged or foreign one left byte for byte as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combinac.h"
#include "mcabase.h"
#include "prueba_grupos_cmb.h"
#include "prueba_acciones.h"
#include "velkdir.h"
#include "veassert.h"
#include "velkio.h"

namespace {

// Group masks are tested against this bit: a group whose mask for the code in use lacks it is not
// listed under use 1.
const uint16_t HORM = 1u << 1;   // use 1, the concrete one
int s_con = 0, s_sin = 0;
void con_grupos(void) { s_con++; }
void sin_grupos(void) { s_sin++; }

// Opens the module with use 1 alone switched on and code index 0, the first mask of each group.
// The counters go back to zero first, so a test counts just the callbacks that follow its own
// opening.
void abre(void)
{
    signed char usos[MCA_TAMTIPOSUSO] = {0};
    usos[1] = 1;
    s_con = s_sin = 0;
    cmb_Abre(con_grupos, sin_grupos, usos, 0, 0, 0);
}

class Modulo : public PruebaAcciones {
protected:
    // The module is closed before the base fixture is torn down. Some tests never open it and the
    // last one has already closed it, so cmb_Cierra has to bear a call with nothing open.
    void TearDown() override
    {
        cmb_Cierra();
        PruebaAcciones::TearDown();
    }
};

// Coefficients are in thousandths, one pair per hypothesis. A pair with equal values counts once,
// so this one gives 1 * 2 * 2 = 4 simple combinations.
const Comb TRES = {"ELU 1", {{1000, 1000}, {1350, 1000}, {0, 1500}}};

}  // namespace

TEST_F(Modulo, UnaCombinacionCompuestaDaSusSimplesEnOrden)
{
    // The file name carries the number of hypotheses of each type, so it must agree with tipos
    // below: 1, 1, 1 gives 11100000.
    escribe_cmb("11100000", fichero_grupos(7, {{"Hormigon", {HORM}, {TRES}}}));
    abre();
    const int16_t tipos[5] = {1, 1, 1, 0, 0};
    EXPECT_EQ(cmb_Lee(tipos, NULL), 4);
    EXPECT_EQ(s_con, 1);
    EXPECT_EQ(cmb_GetNCombs(1), 4);
    EXPECT_EQ(cmb_GetNCombsTotal(), 4);
    EXPECT_EQ(cmb_GetNHps(), 3);
    EXPECT_EQ(cmb_GetNHpsDeTipo(2), 1);
    // The second hypothesis changes fastest, 1.35 before 1, and the third takes 0 for the first
    // two rows and 1.5 for the last two. Callers that number combinations depend on this order.
    const double esperadas[4][3] = {{1, 1.35, 0}, {1, 1, 0}, {1, 1.35, 1.5}, {1, 1, 1.5}};
    for (int k = 0; k < 4; k++)
        for (int h = 0; h < 3; h++) {
            // Starts at -1, which no expected row holds, so a getter that writes nothing fails the
            // comparison.
            double v = -1;
            EXPECT_EQ(cmb_GetCoef(1, h + 1, k + 1, &v), 1);
            EXPECT_DOUBLE_EQ(v, esperadas[k][h]) << k << " " << h;
        }
    // Beyond the group: coefficients 0.
    double v = -1;
    cmb_GetCoef(1, 1, 5, &v);
    EXPECT_EQ(v, 0.0);
    EXPECT_TRUE(cmb_HayCombsCom(1));
    EXPECT_EQ(cmb_GetNCombsCom(1), 1);
    // These getters count combinations and hypotheses from 0, unlike cmb_GetCoef, which counts
    // from 1: the 2 here is the third hypothesis.
    EXPECT_DOUBLE_EQ(cmb_GetCoefCom2(1, 0, 2), 1.5);
    EXPECT_DOUBLE_EQ(cmb_GetCoefCom1(1, 0, 1), 1.35);
    // Room for three letters and the terminator, so "ELU 1" must come back cut and still
    // terminated.
    char nombre[4];
    cmb_GetNombreComb(1, 0, sizeof nombre, nombre);
    EXPECT_STREQ(nombre, "ELU");
    char grupo[40];
    cmb_GetNombreGrupo(1, 1, sizeof grupo, grupo);
    EXPECT_STREQ(grupo, "Hormigon");
}

TEST_F(Modulo, UnGrupoElegidoFueraDeLosDelUsoTomaElUltimoOElPrimero)
{
    const Comb una = {"C", {{1000, 1000}, {1000, 1000}}};
    // Group numbers count the listed groups, not their places in the file: Acero is skipped, so A,
    // B and C are 1, 2 and 3. B holds two combinations, which lets the returned count tell it from
    // the others.
    escribe_cmb("11000000", fichero_grupos(7, {{"A", {HORM}, {una}}, {"Acero", {0}, {una}}, {"B", {HORM}, {una, una}},
                                           {"C", {HORM}, {una}}}));
    abre();
    const int16_t tipos[5] = {1, 1, 0, 0, 0};
    cmb_Lee(tipos, NULL);
    ASSERT_EQ(cmb_GetNGrupos(1), 3);   // the one without the concrete bit is not listed
    EXPECT_EQ(cmb_GetGrupo(1), 1);
    uint16_t grupos[MCA_TAMTIPOSUSO] = {0};
    struct {
        uint16_t pedido;
        int32_t elegido, combs;
    } casos[] = {{9, 3, 1}, {2, 2, 2}, {0, 1, 1}, {3, 3, 1}};
    // Asking for 9 takes the last group and 0 the first. NULL hypotheses keep those of the earlier
    // cmb_Lee. The order of the cases matters: the last one leaves group 3 chosen, which the
    // reading after the loop expects to find.
    for (const auto &c : casos) {
        grupos[1] = c.pedido;
        EXPECT_EQ(cmb_Lee(NULL, grupos), c.combs) << c.pedido;
        EXPECT_EQ(cmb_GetGrupo(1), c.elegido) << c.pedido;
    }
    // Read again without choices: the last one kept; a code index beyond
    // the file's slots: no groups.
    EXPECT_EQ(cmb_Lee(tipos, NULL), 1);
    EXPECT_EQ(cmb_GetGrupo(1), 3);
    signed char usos[MCA_TAMTIPOSUSO] = {0};
    usos[1] = 1;
    // The four masks all have the concrete bit, so the missing groups can come only from index 5
    // lying outside slots 0 to 3.
    escribe_cmb("11000000", fichero_grupos(4, {{"A", {HORM, HORM, HORM, HORM}, {una}}}));
    cmb_Abre(NULL, sin_grupos, usos, 5, 0, 0);
    s_sin = 0;
    EXPECT_EQ(cmb_Lee(tipos, NULL), 0);
    EXPECT_EQ(cmb_GetNGrupos(1), 0);
    EXPECT_EQ(s_sin, 1);
}

TEST_F(Modulo, UnConjuntoSinFicheroLlamaAlAvisoSinGrupos)
{
    abre();
    // These counts would need a file named 21000000, which this test does not write.
    const int16_t tipos[5] = {2, 1, 0, 0, 0};
    EXPECT_EQ(cmb_Lee(tipos, NULL), 0);
    EXPECT_EQ(s_sin, 1);
    EXPECT_EQ(s_con, 0);
    EXPECT_EQ(cmb_GetNGrupos(1), 0);
    EXPECT_FALSE(cmb_HayCombsCom(1));
}

TEST_F(Modulo, LasCuentasQueDesbordanYLosRegistrosCortadosNoSeLeenFuera)
{
    // 17 hypotheses with two values: 2^17 simple combinations, past 65535.
    Comb grande = {"G", {}};
    for (int h = 0; h < 17; h++) grande.pares.push_back({1000, 0});
    // H is 17 in the file name. The count, 131072, would wrap to exactly 0 in 16 bits, so the
    // returned 0 alone proves nothing and the message on stderr is checked too.
    escribe_cmb("H0000000", fichero_grupos(7, {{"Grande", {HORM}, {grande}}}));
    abre();
    const int16_t diecisiete[5] = {17, 0, 0, 0, 0};
    testing::internal::CaptureStderr();
    EXPECT_EQ(cmb_Lee(diecisiete, NULL), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("combinaciones simples"), std::string::npos);
    EXPECT_EQ(cmb_GetNGrupos(1), 1);
    EXPECT_FALSE(cmb_HayCombsCom(1));
    // Two combinations declared, one stored: the second reads as zeros.
    Grupo corto = {"Corto", {HORM}, {TRES}, 2};
    escribe_cmb("11100000", fichero_grupos(7, {corto}));
    const int16_t tres[5] = {1, 1, 1, 0, 0};
    testing::internal::CaptureStderr();
    // Four from the stored combination plus one from the missing one: its pairs are all 0 and 0,
    // equal values, so it expands to a single simple combination.
    EXPECT_EQ(cmb_Lee(tres, NULL), 5);
    double v = -1;
    cmb_GetCoef(1, 2, 5, &v);
    EXPECT_EQ(v, 0.0);
    cmb_GetCoef(1, 2, 1, &v);
    EXPECT_DOUBLE_EQ(v, 1.35);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("fin del fichero"), std::string::npos);
}

TEST_F(Modulo, LosNombresDeLasClavesSoloUsanCifrasYMayusculas)
{
    // Each key value is one base 36 digit: 10 is A, 16 is G and 35 is Z. 36, 37 and -1 have no
    // digit, so the name is refused.
    struct {
        signed char clave[8];
        const char *nombre;
    } casos[] = {{{1, 2, 10, 16, 0, 0, 0, 0}, "12AG0000"}, {{35, 0, 0, 0, 0, 0, 0, 9}, "Z0000009"},
                 {{36, 0, 0, 0, 0, 0, 0, 0}, NULL},       {{37, 0, 0, 0, 0, 0, 0, 0}, NULL},
                 {{-1, 0, 0, 0, 0, 0, 0, 0}, NULL}};
    for (const auto &c : casos) {
        char ruta[VELK_MAX_PATH];
        const BOOL bien = mca_NombreFichero(c.clave, ruta, sizeof ruta);
        EXPECT_EQ(bien != 0, c.nombre != NULL);
        if (c.nombre == NULL) {
            // ruta was never initialised, so a refusal must itself leave an empty string in it.
            EXPECT_STREQ(ruta, "");
            continue;
        }
        EXPECT_EQ(std::string(ruta), ruta_de(c.nombre));
        signed char vuelta[8];
        ASSERT_TRUE(mca_ClaveDeNombre(c.nombre, vuelta));
        // Compared with an explicit length of 8, because keys hold zero bytes and a C string would
        // end at the first.
        EXPECT_EQ(std::string((const char *)vuelta, 8), std::string((const char *)c.clave, 8));
        mca_NombreTemporal(c.clave, ruta, sizeof ruta);
        EXPECT_EQ(std::string(ruta).substr(std::string(ruta).size() - 4), ".TMP");
    }
    signed char clave[8];
    // A lower case letter, a path separator and a name one character short.
    for (const char *malo : {"1100000a", "\\1000000", "1100000"})
        EXPECT_FALSE(mca_ClaveDeNombre(malo, clave)) << malo;
}

TEST_F(Modulo, UnFicheroAntiguoSeEnsanchaConservandoCadaCombinacion)
{
    const Comb una = {"C1", {{1000, 1200}, {500, 500}}}, otra = {"C2", {{-300, 0}, {1500, 1500}}};
    const std::string viejo = fichero_grupos(4, {{"A", {HORM, 0, 0, HORM}, {una, otra}}, {"B", {0, HORM}, {otra}}});
    escribe_cmb("11000000", viejo);
    const signed char clave[8] = {1, 1, 0, 0, 0, 0, 0, 0};
    fichGrups *f = mca_Crea();
    ASSERT_NE(mca_LeeFichero(f, clave), nullptr);
    // The sizes below take MCA_NUMNORMAS as 7; if it changes, the expected files must change with
    // it.
    EXPECT_EQ(f->numNormas, MCA_NUMNORMAS);
    ASSERT_EQ(f->numGrupos, 2);
    EXPECT_STREQ(f->grupos[0].nombre, "A");
    EXPECT_EQ(f->grupos[0].usos[3], HORM);
    EXPECT_EQ(f->grupos[0].usos[6], 0);
    EXPECT_TRUE(mca_Reset(f));
    const std::string nuevo = lee_cmb("11000000");
    // Going from 4 to 7 codes adds three 2-byte masks, 6 bytes, to each of the two groups: 12 in
    // total.
    ASSERT_EQ(nuevo.size(), viejo.size() + 2 * 6);
    EXPECT_EQ(nuevo, fichero_grupos(7, {{"A", {HORM, 0, 0, HORM}, {una, otra}}, {"B", {0, HORM}, {otra}}}));
    // The backup holds the file as it was.
    FILE *t = lc_fopen((std::string(MCA_CARPETA) + "\\11000000.TMP").c_str(), "rb", "prueba", __LINE__);
    std::string copia;
    // An int, so that a byte 0xFF is not taken for EOF.
    int c;
    while ((c = fgetc(t)) != EOF) copia.push_back((char)c);
    lc_fclose(t);
    EXPECT_EQ(copia, viejo);
    mca_Libera(f);
}

TEST_F(Modulo, UnFicheroDanadoOAjenoNoSeAbreYQuedaIgual)
{
    const Comb una = {"C1", {{1000, 1200}, {500, 500}}};
    const std::string bueno = fichero_grupos(4, {{"A", {HORM}, {una}}});
    std::string mas_largo = bueno + "xx", corto = bueno.substr(0, bueno.size() - 3);
    // In order: a different third argument, more codes than the module has, two bytes too many,
    // three too few, three combinations declared with one stored, and a header cut at 3 of its 6
    // bytes. That last string needs its length given because it contains a zero.
    const std::string casos[] = {fichero_grupos(4, {{"A", {HORM}, {una}}}, 2), fichero_grupos(8, {{"A", {HORM}, {una}}}),
                                 mas_largo, corto, fichero_grupos(7, {{"A", {HORM}, {una}, 3}}),
                                 std::string("\x01\x00\x07", 3)};
    const signed char clave[8] = {1, 1, 0, 0, 0, 0, 0, 0};
    for (const std::string &b : casos) {
        escribe_cmb("11000000", b);
        fichGrups *f = mca_Crea();
        testing::internal::CaptureStderr();
        EXPECT_EQ(mca_LeeFichero(f, clave), nullptr) << b.size();
        EXPECT_NE(testing::internal::GetCapturedStderr().find("11000000.CMB"), std::string::npos);
        // Reset has to succeed after a refused opening too, and must not write anything to the
        // file.
        EXPECT_TRUE(mca_Reset(f));
        EXPECT_EQ(lee_cmb("11000000"), b) << b.size();
        mca_Libera(f);
    }
    // A file without groups is its 6-byte header, and stays so.
    fichGrups *f = mca_Crea();
    ASSERT_TRUE(mca_CreaFichero(f, clave));
    EXPECT_TRUE(mca_Reset(f));
    EXPECT_EQ(lee_cmb("11000000").size(), 6u);
    ASSERT_NE(mca_LeeFichero(f, clave), nullptr);
    EXPECT_TRUE(mca_Reset(f));
    EXPECT_EQ(lee_cmb("11000000"), fichero_grupos(7, {}));
    EXPECT_TRUE(mca_BorraFichero(clave));
    EXPECT_FALSE(vdir_existe_fichero(ruta_de("11000000").c_str()));
    testing::internal::CaptureStderr();
    // Deleting a file that is already gone returns false and reports it, without ending the
    // program.
    EXPECT_FALSE(mca_BorraFichero(clave));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("mca_BorraFichero: "), std::string::npos);
    mca_Libera(f);
}

// Any byte of a group file changed: the module reads every coefficient or
// refuses the file, and opening it for update never cuts or pads it.
TEST_F(Modulo, CualquierByteCambiadoSeLeeOSeRechazaSinTocarElFichero)
{
    const Comb otra = {"C2", {{-300, 0}, {1500, 1500}, {1000, 1350}}};
    const std::string bueno = fichero_grupos(4, {{"A", {HORM, 0, 0, HORM}, {TRES, otra}}, {"B", {HORM}, {otra}}});
    const int16_t tipos[5] = {1, 1, 1, 0, 0};
    const signed char clave[8] = {1, 1, 1, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < bueno.size(); i++)
        for (char x : {'\x00', '\xFF', '\x7F'}) {
            std::string b = bueno;
            b[i] = x;
            escribe_cmb("11100000", b);
            abre();
            // A fatal error in the module would end the test program; the hook turns it into an
            // exception, which counts here as a refusal.
            error_registra_gancho_salida([](int c) { throw c; });
            try {
                testing::internal::CaptureStderr();
                const int32_t n = cmb_Lee(tipos, NULL);
                double v;
                // Goes one past the count returned, so reading beyond the last combination is
                // tried as well, even when n is 0.
                for (int32_t k = 1; k <= n + 1; k++)
                    for (int32_t h = 1; h <= 3; h++) cmb_GetCoef(1, h, k, &v);
                testing::internal::GetCapturedStderr();
            } catch (int) {
                // The capture must be closed on this path too, since gtest allows one stderr
                // capture at a time.
                testing::internal::GetCapturedStderr();
                error_desmarca_en_curso();
            }
            // With the hook removed, the opening below must refuse a bad file by returning NULL.
            error_registra_gancho_salida(NULL);
            cmb_Cierra();
            // Widening leaves a backup behind, so the one from an earlier round is removed before
            // the next opening.
            vdir_borra_fichero((std::string(MCA_CARPETA) + "\\11100000.TMP").c_str());
            fichGrups *f = mca_Crea();
            testing::internal::CaptureStderr();
            const bool abierto = mca_LeeFichero(f, clave) != NULL;
            testing::internal::GetCapturedStderr();
            mca_Libera(f);
            // An accepted file is widened from 4 to 7 codes and so differs from b; the comparison
            // holds just for refused ones.
            if (!abierto) {
                EXPECT_EQ(lee_cmb("11100000"), b) << i;
            }
        }
}
