// Tests of the joist-floor listing file and of the next-program record.
#include "laj.h"
#include "nexttmp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "velkconf.h"
#include "obra.h"
#include "obrapath.h"
#include "prueba_informes.h"
#include "textuni.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

class Listados : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::filesystem::create_directories(unidad.en("OBRAS"));
        nombre_ = cad_duplica("\\OBRAS\\CASA.Q8E");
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
        msg_selecciona_catalogo(NULL, static_cast<int16_t>(Internacional.idioma));
        Internacional.idioma = idioma_;
        laj_cierra();
        laj_libera();
        vdefObra.nombre = NULL;
        cad_libera(nombre_);
        PruebaRegistro::TearDown();
    }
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
        for (size_t i = 0; i < bytes; i++) r[i] = (char)((i * 7 + 3) & 0xFF);
        pon16(r, 0, 1000);
        pon16(r, 40, 300);
        pon16(r, 44, 1200);
        return r;
    }
    void escribe(int version, const std::string &cuerpo)
    {
        std::string s(2, '\0');
        pon16(s, 0, version);
        UnidadPrueba::escribe(ruta_, s + cuerpo);
    }
    char *nombre_ = NULL;
    std::string ruta_;
    int32_t idioma_ = 0;
};

TEST_F(Listados, RegistrosDeCadaVersionConSusValoresPorDefecto)
{
    const size_t bytes[8] = {472, 472, 482, 498, 502, 512, 560, 568};
    const uint8_t *buf = laj_registro();   // the listings read the buffer it hands out
    for (int v = 1; v <= 7; v++) {
        std::string r1 = registro(bytes[v]);
        std::string r2 = r1;
        pon16(r2, 0, 2000);
        escribe(v, r1 + r2);
        ASSERT_EQ(laj_abre(), 1);
        EXPECT_EQ(laj_version(), v);
        for (const std::string &r : {r1, r2}) {
            // What the record must read as: its bytes, then the defaults of
            // every field added after its version.
            std::string e = r;
            e.resize(568, '\0');
            if (v < 2) {
                e[472] = e[473] = e[474] = 1;
                for (int i = 475; i <= 480; i++) e[i] = 0;
            }
            if (v < 4) {
                int v0 = (uint8_t)r[0] | ((uint8_t)r[1] << 8);
                pon16(e, 34, v0);
                pon16(e, 42, (int16_t)(v0 - 300 - 1200));
            }
            if (v < 6)
                for (int i = 0; i < 12; i++) {
                    float f = -1.0f;
                    memcpy(&e[512 + 4 * i], &f, 4);
                }
            ASSERT_EQ(laj_lee_registro(), 1) << v;
            ASSERT_EQ(std::string((const char *)buf, 568), e) << "version " << v;
        }
        EXPECT_EQ(laj_lee_registro(), 0);   // the end of the file: no record, no report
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
    int16_t v42 = (int16_t)(b[42] | (b[43] << 8));
    EXPECT_EQ(v42, 1000 - 300 - 1200);
    float f;
    memcpy(&f, b + 556, 4);
    EXPECT_FLOAT_EQ(f, -1.0f);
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
    ASSERT_EQ(laj_lee_entrada(&valor, datos, 42), 1);
    EXPECT_EQ(valor, 300);
    EXPECT_EQ(datos[0], (uint8_t)cuerpo[42]);
    EXPECT_EQ(datos[3], (uint8_t)cuerpo[45]);
    ASSERT_EQ(laj_lee_entrada(&valor, datos, 2 + 568 + 94), 1);
    EXPECT_EQ(valor, ('x' << 8) | 'x');
    inf = prueba_informes([] { EXPECT_EQ(laj_lee_entrada(NULL, NULL, 0), 0); });
    EXPECT_EQ(inf.size(), 1u);
    inf = prueba_informes([&] { EXPECT_EQ(laj_lee_entrada(&valor, datos, 2 + 568 + 98), 0); });
    EXPECT_EQ(inf.size(), 1u);
    laj_cierra();
    // Version 8: the report names it and 7; no file stays open.
    escribe(8, registro(568));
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
    vdefObra.nombre = nombre_;
}

TEST_F(Listados, RegistroDelProgramaSiguiente)
{
    nt_graba("A", "B", "C");
    std::string esperado = "A" + std::string(61, ' ') + "B" + std::string(39, ' ') + "C" + std::string(153, ' ');
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/next.tmp")), esperado);
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/next.tm$")));
    // Texts longer than their fields are cut: the fields never shift.
    nt_graba(std::string(70, 'p').c_str(), std::string(45, 'k').c_str(), std::string(200, 'a').c_str());
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/next.tmp")),
              std::string(62, 'p') + std::string(40, 'k') + std::string(154, 'a'));
    nt_graba_menu("CASA");
    std::string m = UnidadPrueba::lee(unidad.en("usr/VELK/next.tmp"));
    ASSERT_EQ(m.size(), 256u);
    EXPECT_EQ(m.substr(0, 62), std::string("7TOLMMENUD24/USR/VELK/PROGRAMA/TOLMAND.CMP") + std::string(20, ' '));
    EXPECT_EQ(m.substr(62, 8), "TOLMAND ");
    EXPECT_EQ(m.substr(102, 5), "CASA ");
    EXPECT_EQ(nt_borra(), 1);
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/next.tmp")));
    EXPECT_EQ(nt_borra(), 1);   // nothing to delete: no error
}

}  // namespace
