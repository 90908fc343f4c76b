// Tests of the beam results file (records, frames, the decoded fields of
// each version) and of the next-program record.
#include "laj.h"
#include "nexttmp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "velkconf.h"
#include "obra.h"
#include "obrapath.h"
#include "prueba_informes.h"
#include "prueba_laj.h"
#include "textuni.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

// Fixture for a results file beside a job of its own. The tests write the bytes of the file at
// ruta_, open it through vdefObra.nombre, and compare what the reader decodes with values worked
// out here. Language and message catalogue are fixed because some tests look for words in the
// reports.
class Listados : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::filesystem::create_directories(unidad.en("OBRAS"));
        nombre_ = cad_duplica("\\OBRAS\\CASA.Q8E");
        // The global job only borrows this string; the fixture owns it and frees it in TearDown.
        vdefObra.nombre = nombre_;
        char *r = opath_fichero_obra_res(vdefObra.nombre, ".LAJ");
        char s[1024];
        vdir_ruta_sistema(r, s, sizeof s);
        ruta_ = s;
        cad_libera(r);
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, static_cast<int16_t>(Internacional.idioma));
    }
    void TearDown() override
    {
        // The catalogue is dropped while the language chosen in SetUp is still set, and the saved
        // language is put back afterwards.
        msg_selecciona_catalogo(NULL, static_cast<int16_t>(Internacional.idioma));
        Internacional.idioma = idioma_;
        laj_cierra();
        laj_libera();
        // Cleared before the string is freed, so that the base class's TearDown does not find a
        // dangling name in the global job.
        vdefObra.nombre = NULL;
        cad_libera(nombre_);
        PruebaRegistro::TearDown();
    }
    // Stores the low 16 bits, low byte first. A negative number goes in as two's complement: -500
    // is 0xFE0C, written as 0C FE.
    static void pon16(std::string &s, size_t o, int v)
    {
        s[o] = (char)(v & 0xFF);
        s[o + 1] = (char)((v >> 8) & 0xFF);
    }
    // A record of `bytes` bytes: byte i is i * 7 + 3, with the three 16-bit
    // values that the older records' defaults read.
    static std::string registro(size_t bytes)
    {
        std::string r(bytes, '\0');
        // Neighbouring bytes differ by 7 modulo 256, so a field read a few bytes out of place
        // gives a different value.
        for (size_t i = 0; i < bytes; i++) r[i] = (char)((i * 7 + 3) & 0xFF);
        // The pattern is overwritten at offsets 0, 40 and 44 with 1000, 300 and 1200, so the value
        // derived from them is known: 1000 - 300 - 1200 = -500.
        pon16(r, 0, 1000);
        pon16(r, 40, 300);
        pon16(r, 44, 1200);
        return r;
    }
    void escribe(int version, const std::string &cuerpo)
    {
        std::string s(2, '\0');
        pon16(s, 0, version);
        // The body follows a 2-byte version number, so an offset in the body is 2 less than the
        // offset in the file.
        UnidadPrueba::escribe(ruta_, s + cuerpo);
    }
    char *nombre_ = NULL;
    std::string ruta_;
    int32_t idioma_ = 0;
};

TEST_F(Listados, RegistrosDeCadaVersionConSusValoresPorDefecto)
{
    // Record length indexed by version; the loop starts at 1, so entry 0 just fills the place.
    // Later versions add fields at the end, up to 568 bytes in version 7.
    const size_t bytes[8] = {472, 472, 482, 498, 502, 512, 560, 568};
    // Taken once, before any file is open, and used through all the versions: the buffer must stay
    // at the same address across opening, reading and closing.
    const uint8_t *buf = laj_registro();   // the listings read the buffer it hands out
    for (int v = 1; v <= 7; v++) {
        std::string r1 = registro(bytes[v]);
        std::string r2 = r1;
        // The second record differs in its first value, so its derived field is 2000 - 300 - 1200
        // = 500 instead of -500. A default left over from the first record would be noticed.
        pon16(r2, 0, 2000);
        escribe(v, r1 + r2);
        ASSERT_EQ(laj_abre(), 1);
        EXPECT_EQ(laj_version(), v);
        for (const std::string &r : {r1, r2}) {
            // What the record must read as: its bytes, then the defaults of
            // every field added after its version.
            std::string e = r;
            e.resize(568, '\0');
            // Version 2 added bytes 472 to 481. For a version 1 record the first three read as 1
            // and the rest as 0.
            if (v < 2) {
                e[472] = e[473] = e[474] = 1;
                for (int i = 475; i <= 480; i++) e[i] = 0;
            }
            // Before version 4 two fields inside the old part of the record are replaced as well:
            // offset 34 takes the value at 0, and offset 42 takes that value less those at 40 and
            // 44. The bytes the file held there are lost.
            if (v < 4) {
                int v0 = (uint8_t)r[0] | ((uint8_t)r[1] << 8);
                pon16(e, 34, v0);
                pon16(e, 42, (int16_t)(v0 - 300 - 1200));
            }
            // Version 6 added twelve floats from 512 to 559. They default to -1 and not to 0, so a
            // missing torsion can be told from a torsion of zero.
            if (v < 6)
                for (int i = 0; i < 12; i++) {
                    float f = -1.0f;
                    memcpy(&e[512 + 4 * i], &f, 4);
                }
            ASSERT_EQ(laj_lee_registro(), 1) << v;
            ASSERT_EQ(std::string((const char *)buf, 568), e) << "version " << v;
        }
        EXPECT_EQ(laj_lee_registro(), 0);   // the end of the file: no record, no report
        // The records read before begin with the bytes E8 and D0, so a 0 here shows that the
        // buffer is cleared at the end of the file and does not keep the last record.
        EXPECT_EQ(buf[0], 0);
        laj_cierra();
    }
}

TEST_F(Listados, Version3RecalculaElValorEn42)
{
    escribe(3, registro(498));
    ASSERT_EQ(laj_abre(), 1);
    const uint8_t *b = laj_registro();
    ASSERT_EQ(laj_lee_registro(), 1);
    // The cast to a signed 16-bit type matters: without it the bytes of -500 would read as 65036.
    int16_t v42 = (int16_t)(b[42] | (b[43] << 8));
    EXPECT_EQ(v42, 1000 - 300 - 1200);
    float f;
    // Offset 556 is the last of the twelve floats, 512 + 11 * 4, so the fill with -1 reaches the
    // end of the block.
    memcpy(&f, b + 556, 4);
    EXPECT_FLOAT_EQ(f, -1.0f);
    // The bytes that versions 4 and 5 added read as 0 in a version 3 record, as do the last 8,
    // which came with version 7.
    for (int i = 498; i < 512; i++) EXPECT_EQ(b[i], 0) << i;
    for (int i = 560; i < 568; i++) EXPECT_EQ(b[i], 0) << i;
}

TEST_F(Listados, EntradasRegistroCortoYVersionNueva)
{
    EXPECT_FALSE(laj_existe());
    std::string cuerpo = registro(568);
    cuerpo += std::string(100, 'x');   // a record cut short
    escribe(7, cuerpo);
    EXPECT_TRUE(laj_existe());
    ASSERT_EQ(laj_abre(), 1);
    // The whole record is read, then the cut one is refused twice. Both refusals return 0, but the
    // file is reported once, so a loop that keeps asking does not repeat the message.
    auto inf = prueba_informes([&] {
        EXPECT_EQ(laj_lee_registro(), 1);
        EXPECT_EQ(laj_lee_registro(), 0);
        EXPECT_EQ(laj_lee_registro(), 0);
    });
    ASSERT_EQ(inf.size(), 1u);   // once for the file
    EXPECT_NE(inf[0].find("CASA.LAJ"), std::string::npos) << inf[0];
    // Entries by offset from the start of the file (2 bytes of version).
    uint16_t valor = 0;
    uint8_t datos[4] = {};
    // An entry is 6 bytes: a 16-bit value and 4 bytes of data. File offset 42 is offset 40 of the
    // record, where registro put 300, and the data are the bytes at 42 to 45.
    ASSERT_EQ(laj_lee_entrada(&valor, datos, 42), 1);
    EXPECT_EQ(valor, 300);
    EXPECT_EQ(datos[0], (uint8_t)cuerpo[42]);
    EXPECT_EQ(datos[3], (uint8_t)cuerpo[45]);
    // The last entry that fits: 94 + 6 = 100, the exact length of the cut record. Entries are read
    // by position, so the record need not be whole.
    ASSERT_EQ(laj_lee_entrada(&valor, datos, 2 + 568 + 94), 1);
    EXPECT_EQ(valor, ('x' << 8) | 'x');
    inf = prueba_informes([] { EXPECT_EQ(laj_lee_entrada(NULL, NULL, 0), 0); });
    EXPECT_EQ(inf.size(), 1u);
    // From 98 there are 2 bytes left, enough for the value but not for its data, so the entry is
    // refused with a report.
    inf = prueba_informes([&] { EXPECT_EQ(laj_lee_entrada(&valor, datos, 2 + 568 + 98), 0); });
    EXPECT_EQ(inf.size(), 1u);
    laj_cierra();
    // Version 8: the report names it and 7; no file stays open.
    escribe(8, registro(568));
    // The result is 1 even though the version is refused and nothing is left open, unlike the 0
    // given when there is no job name. A caller learns of the refusal from laj_version, which
    // returns -1, or from reads that return 0.
    inf = prueba_informes([] { EXPECT_EQ(laj_abre(), 1); });
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_NE(inf[0].find("Formato 8 "), std::string::npos) << inf[0];
    EXPECT_NE(inf[0].find("hasta el 7)"), std::string::npos) << inf[0];
    EXPECT_EQ(laj_version(), -1);
    EXPECT_EQ(laj_lee_registro(), 0);
    EXPECT_EQ(laj_lee_entrada(&valor, datos, 2), 0);
    // Without a job no path can be formed.
    vdefObra.nombre = NULL;
    EXPECT_EQ(laj_abre(), 0);
    EXPECT_FALSE(laj_existe());
    // Puts the fixture's name back in the global job after the case without a job.
    vdefObra.nombre = nombre_;
}

// A span whose every field the listings read holds a value of its own.
static prueba_tramo_laj_t tramo_marcado()
{
    prueba_tramo_laj_t t;
    t.long_cm = 615;
    t.dim[0] = 30, t.dim[1] = 12, t.dim[2] = 55, t.dim[3] = 70;
    t.tipo_seccion = -41;
    // The hundreds give the row and the units the position, so a wrong value tells where it was
    // read from: row 2, position 3 is 203, expected below in fila_b1[3].
    for (int k = 0; k < 4; k++)
        for (int i = 0; i < 7; i++) t.filas[k][i] = 100.0f * k + i;
    for (int i = 0; i < 7; i++) {
        // The two rows of moments have opposite signs, and so do the shears, so a swap or a lost
        // sign cannot pass.
        t.momentos[0][i] = 1000.0f + i, t.momentos[1][i] = -2000.0f - i;
        t.cortantes[0][i] = 30.0f + i, t.cortantes[1][i] = -40.0f - i;
        t.torsion[i] = 7.0f * i;
    }
    for (int k = 0; k < 5; k++) t.pares[k][0] = 500.0f + k, t.pares[k][1] = 0.5f * k;
    for (int k = 0; k < 4; k++)
        for (int i = 0; i < 3; i++) t.grupos[k][i] = 10.0f * k + i, t.posiciones[k][i] = 1.0f + k + 0.25f * i;
    t.m_pos_org[0] = 61, t.m_pos_org[1] = 0.4f;
    t.m_pos_ext[0] = 62, t.m_pos_ext[1] = 5.8f;
    t.t_3 = 3.5f, t.t_max[0] = 11, t.t_max[1] = 12, t.pos_t_max[0] = 0.1f, t.pos_t_max[1] = 6.0f;
    t.fydB = 3650, t.fydA = 4348;
    return t;
}

// The frames of a file read back: the header's count, then each field at
// its offset; an older record gets the torsions of -1 and strengths of 0.
TEST_F(Listados, PorticosYCamposDeCadaRegistro)
{
    // Version 7 holds all the fields; version 5 ends at byte 512, before the torsions and the
    // strengths, and checks their defaults through the decoded span.
    for (uint16_t version : {7, 5}) {
        SCOPED_TRACE(version);
        PruebaLaj f(version);
        f.portico({prueba_tramo_laj_t{}});
        // A first frame goes before this one so that its position is not the start of the data,
        // and its two spans differ so that reading in order can be checked.
        const int32_t pos = f.portico({prueba_tramo_laj_t{}, tramo_marcado()});
        UnidadPrueba::escribe(ruta_, f.bytes());
        ASSERT_EQ(laj_abre(), 1);
        int16_t n = -1;
        // Moves to the frame's header and returns its count of spans; the calls to laj_lee_tramo
        // that follow go on from there, one span at a time.
        ASSERT_EQ(laj_lee_portico(&n, pos), 1);
        EXPECT_EQ(n, 2);
        tramo_laj_t t;
        ASSERT_EQ(laj_lee_tramo(&t), 1);
        EXPECT_EQ(t.long_cm, 500);
        ASSERT_EQ(laj_lee_tramo(&t), 1);
        EXPECT_EQ(t.long_cm, 615);
        EXPECT_EQ(t.dim_a, 30);
        EXPECT_EQ(t.dim_b, 12);
        EXPECT_EQ(t.dim_c, 55);
        EXPECT_EQ(t.dim_d, 70);
        EXPECT_EQ(t.tipo_seccion, -41);
        EXPECT_EQ(t.fila_a1[6], 6.0f);
        EXPECT_EQ(t.fila_a2[0], 100.0f);
        EXPECT_EQ(t.fila_b1[3], 203.0f);
        EXPECT_EQ(t.fila_b2[6], 306.0f);
        EXPECT_EQ(t.momento1[6], 1006.0f);
        EXPECT_EQ(t.momento2[0], -2000.0f);
        EXPECT_EQ(t.cortante1[1], 31.0f);
        EXPECT_EQ(t.cortante2[6], -46.0f);
        // Gathered in the order in which tramo_marcado numbers its pairs, so pair k must hold 500
        // + k at position k / 2.
        const laj_par_t pares[5] = {t.m_neg_org, t.v_org, t.m_vano, t.v_ext, t.m_neg_ext};
        for (int k = 0; k < 5; k++) {
            EXPECT_EQ(pares[k].valor, 500.0f + k) << k;
            EXPECT_EQ(pares[k].posicion, 0.5f * k) << k;
        }
        EXPECT_EQ(t.grupo_a[0], 0.0f);
        EXPECT_EQ(t.grupo_b[1], 11.0f);
        EXPECT_EQ(t.grupo_c[2], 22.0f);
        EXPECT_EQ(t.grupo_d[0], 30.0f);
        EXPECT_EQ(t.pos_a[2], 1.5f);
        // Group 3, place 1: 1 + 3 + 0.25 = 4.25, which a float holds exactly, so an exact
        // comparison is right.
        EXPECT_EQ(t.pos_d[1], 4.25f);
        EXPECT_EQ(t.m_pos_org.valor, 61.0f);
        EXPECT_EQ(t.m_pos_org.posicion, 0.4f);
        EXPECT_EQ(t.m_pos_ext.valor, 62.0f);
        EXPECT_EQ(t.m_pos_ext.posicion, 5.8f);
        if (version == 7) {
            EXPECT_EQ(t.torsion[6], 42.0f);
            EXPECT_EQ(t.t_3, 3.5f);
            EXPECT_EQ(t.t_max1.valor, 11.0f);
            EXPECT_EQ(t.t_max2.valor, 12.0f);
            EXPECT_EQ(t.t_max1.posicion, 0.1f);
            EXPECT_EQ(t.t_max2.posicion, 6.0f);
            EXPECT_EQ(t.fydA, 4348.0f);
            EXPECT_EQ(t.fydB, 3650.0f);
        } else {
            for (int i = 0; i < 7; i++) EXPECT_EQ(t.torsion[i], -1.0f) << i;
            EXPECT_EQ(t.t_3, -1.0f);
            EXPECT_EQ(t.t_max2.posicion, -1.0f);
            EXPECT_EQ(t.fydA, 0.0f);
            EXPECT_EQ(t.fydB, 0.0f);
        }
        // The end of the file also clears the span, so a caller that ignores the result does not
        // go on with the 615 of the last one.
        EXPECT_EQ(laj_lee_tramo(&t), 0);   // the end of the file
        EXPECT_EQ(t.long_cm, 0);
        // A frame position beyond the file is refused, reported.
        auto inf = prueba_informes([&] { EXPECT_EQ(laj_lee_portico(&n, (int32_t)f.bytes().size()), 0); });
        EXPECT_EQ(inf.size(), 1u);
        EXPECT_EQ(n, 0);
        laj_cierra();
    }
}

TEST_F(Listados, RegistroDelProgramaSiguiente)
{
    nt_graba("A", "B", "C");
    // The record is 256 bytes in three fields padded with spaces, of 62, 40 and 154 bytes, with no
    // separators: a reader finds them by position alone.
    std::string esperado = "A" + std::string(61, ' ') + "B" + std::string(39, ' ') + "C" + std::string(153, ' ');
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/next.tmp")), esperado);
    // No file with the .tm$ ending may be left beside the finished record.
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/next.tm$")));
    // Texts longer than their fields are cut: the fields never shift.
    nt_graba(std::string(70, 'p').c_str(), std::string(45, 'k').c_str(), std::string(200, 'a').c_str());
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/next.tmp")),
              std::string(62, 'p') + std::string(40, 'k') + std::string(154, 'a'));
    nt_graba_menu("CASA");
    std::string m = UnidadPrueba::lee(unidad.en("usr/VELK/next.tmp"));
    ASSERT_EQ(m.size(), 256u);
    // The menu's record has the same layout, so its second field starts at 62 and its third, the
    // job name, at 62 + 40 = 102.
    EXPECT_EQ(m.substr(0, 62), std::string("7TOLMMENUD24/USR/VELK/PROGRAMA/TOLMAND.CMP") + std::string(20, ' '));
    EXPECT_EQ(m.substr(62, 8), "TOLMAND ");
    EXPECT_EQ(m.substr(102, 5), "CASA ");
    EXPECT_EQ(nt_borra(), 1);
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/next.tmp")));
    // Deleting is judged by the outcome, that no record remains, so a second call also returns 1.
    EXPECT_EQ(nt_borra(), 1);   // nothing to delete: no error
}

}  // namespace
