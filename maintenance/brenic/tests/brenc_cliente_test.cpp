// The patch index, the chain and the patch signature: index files with
// comments, blank lines, names of every bad form and a line too long; the
// chain of the installed version; patch files signed by the maker's tool
// (tools/firmaparche, its key pair made at the start) checked against the
// trusted key: the good one, another key's, one byte changed, a renamed
// one, one without trailer, a cut one; the program written only into a
// private folder, exclusively.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "brenc_cliente.h"
#include "plat_proceso.h"
#include "prueba_unidad.h"

namespace fs = std::filesystem;

namespace {

using Nombres = std::vector<std::string>;

brenc_indice_t indice(const std::string &t, Nombres *n, Nombres *r = nullptr)
{
    return brenc_lee_indice(t.data(), t.size(), n, r);
}

TEST(IndiceParches, ComentariosLineasEnBlancoYNombres)
{
    Nombres n, r;
    EXPECT_EQ(indice("; parches de la version 99\r\n\r\n   ; otro\n\t\n", &n, &r), BRENC_INDICE_BIEN);
    EXPECT_TRUE(n.empty());
    EXPECT_TRUE(r.empty());
    // first word, lower-cased; every other form skipped and said
    EXPECT_EQ(indice("  99ACT1AB.EXE  comentario\r\n99act1bc.exe\n99act1ab.exe/../x\n../../usr/velk/x.exe\n"
                     "99act1a.exe\n99act1ab.exee\n9Xact1ab.exe\n99act1aB.exe\x1a",
                     &n, &r),
              BRENC_INDICE_BIEN);
    EXPECT_EQ(n, (Nombres{"99act1ab.exe", "99act1bc.exe", "99act1ab.exe"}));   // the last before the final Ctrl-Z
    EXPECT_EQ(r, (Nombres{"99act1ab.exe/../x", "../../usr/velk/x.exe", "99act1a.exe", "99act1ab.exee", "9xact1ab.exe"}));
    for (const std::string &m : r) EXPECT_FALSE(brenc_nombre_valido(m.c_str())) << m;
}

TEST(IndiceParches, UnaLineaDemasiadoLargaRechazaElIndice)
{
    Nombres n;
    EXPECT_EQ(indice("99act1ab.exe\n" + std::string(2000, 'a') + "\n99act1bc.exe\n", &n), BRENC_INDICE_LINEA_LARGA);
    EXPECT_TRUE(n.empty());
    EXPECT_EQ(indice(std::string(1024, ' ') + "\n99act1ab.exe", &n), BRENC_INDICE_BIEN);   // 1024 fit
    EXPECT_EQ(n, (Nombres{"99act1ab.exe"}));
}

TEST(CadenaParches, LaCadenaDeLaVersionInstalada)
{
    struct Caso {
        const char *version;
        Nombres indice, cadena;
        const char *destino;
    };
    const std::vector<Caso> casos = {
        {"99.1.a", {"99act1bc.exe", "99act1ab.exe", "99act2ab.exe"}, {"99act1ab.exe", "99act1bc.exe"}, "99.1.c"},
        {"99.1.b", {"99act1bc.exe", "99act1ab.exe", "99act2ab.exe"}, {"99act1bc.exe"}, "99.1.c"},
        {"99.1.c", {"99act1bc.exe", "99act1ab.exe"}, {}, ""},
        {"99.2.a", {"99act2ab.exe", "99act2bd.exe", "99act2bc.exe"}, {"99act2ab.exe", "99act2bc.exe"}, "99.2.c"},
        {"98.1", {"99act1ab.exe"}, {}, ""},   // a version of another form: nothing
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.version);
        const Nombres r = brenc_cadena(c.indice, c.version);
        EXPECT_EQ(r, c.cadena);
        if (!r.empty()) {
            EXPECT_EQ(brenc_version_destino(r.back()), c.destino);
        }
    }
}

// Key pairs and signed patches made by the maker's tool.
class FirmaParches : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(carpeta_);
        for (const char *k : {"buena", "otra"}) {
            const std::string pri = (carpeta_ / (std::string(k) + ".key")).string();
            const std::string pub = (carpeta_ / (std::string(k) + ".pem")).string();
            const char *a[] = {"claves", pri.c_str(), pub.c_str(), nullptr};
            ASSERT_EQ(plat_proceso_ejecuta(FIRMAPARCHE, a), 0);
        }
        struct stat st;
        ASSERT_EQ(stat((carpeta_ / "buena.key").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 077, 0u);   // the private key is the maker's alone
        programa_.assign(8192, 'p');
        for (size_t i = 0; i < programa_.size(); i++) programa_[i] = static_cast<uint8_t>(i * 7);
        UnidadPrueba::escribe(carpeta_ / "programa", std::string(programa_.begin(), programa_.end()));
    }
    std::vector<uint8_t> firma(const char *clave, const char *nombre)
    {
        const std::string pri = (carpeta_ / (std::string(clave) + ".key")).string();
        const std::string prog = (carpeta_ / "programa").string(), sal = (carpeta_ / "firmado").string();
        const char *a[] = {"firma", pri.c_str(), prog.c_str(), nombre, sal.c_str(), nullptr};
        EXPECT_EQ(plat_proceso_ejecuta(FIRMAPARCHE, a), 0);
        const std::string s = UnidadPrueba::lee(carpeta_ / "firmado");
        return std::vector<uint8_t>(s.begin(), s.end());
    }
    brenc_firma_t verifica(const std::vector<uint8_t> &d, const char *nombre, size_t *n)
    {
        return brenc_verifica(d.data(), d.size(), nombre, (carpeta_ / "buena.pem").c_str(), n);
    }
    UnidadPrueba unidad_;
    fs::path carpeta_ = unidad_.en("claves");
    std::vector<uint8_t> programa_;
};

TEST_F(FirmaParches, ElParcheFirmadoPorElFabricanteSeAcepta)
{
    const std::vector<uint8_t> d = firma("buena", "99act1ab.exe");
    ASSERT_EQ(d.size(), programa_.size() + BRENC_LARGO_COLA);
    size_t n = 0;
    EXPECT_EQ(verifica(d, "99act1ab.exe", &n), BRENC_FIRMA_BIEN);
    EXPECT_EQ(n, programa_.size());
    EXPECT_TRUE(std::equal(programa_.begin(), programa_.end(), d.begin()));
}

TEST_F(FirmaParches, CualquierOtroParcheSeRechaza)
{
    size_t n = 12345;
    // another key's signature
    EXPECT_EQ(verifica(firma("otra", "99act1ab.exe"), "99act1ab.exe", &n), BRENC_FIRMA_MALA);
    const std::vector<uint8_t> bueno = firma("buena", "99act1ab.exe");
    // one byte changed: in the program, in the signature
    for (size_t i : {size_t{0}, size_t{4096}, programa_.size() - 1, bueno.size() - 30}) {
        std::vector<uint8_t> d = bueno;
        d[i] ^= 0x01;
        EXPECT_EQ(verifica(d, "99act1ab.exe", &n), BRENC_FIRMA_MALA) << i;
    }
    // a signed patch served under another name
    EXPECT_EQ(verifica(bueno, "99act1bc.exe", &n), BRENC_FIRMA_OTRO_NOMBRE);
    // its trailer naming another patch, re-labelled: the signature covers the name
    std::vector<uint8_t> renombrado = bueno;
    renombrado[programa_.size() + 12 + 7] = 'c';
    EXPECT_EQ(verifica(renombrado, "99act1ac.exe", &n), BRENC_FIRMA_MALA);
    // no trailer, a cut one, a length that is not the trailer's
    EXPECT_EQ(verifica(programa_, "99act1ab.exe", &n), BRENC_FIRMA_SIN_COLA);
    EXPECT_EQ(verifica(std::vector<uint8_t>(bueno.begin(), bueno.end() - 1), "99act1ab.exe", &n), BRENC_FIRMA_SIN_COLA);
    EXPECT_EQ(verifica(std::vector<uint8_t>(bueno.begin(), bueno.begin() + 50), "99act1ab.exe", &n), BRENC_FIRMA_SIN_COLA);
    std::vector<uint8_t> largo = bueno;
    largo[largo.size() - 4] = 93;
    EXPECT_EQ(verifica(largo, "99act1ab.exe", &n), BRENC_FIRMA_SIN_COLA);
    // without the trusted key nothing is accepted
    EXPECT_EQ(brenc_verifica(bueno.data(), bueno.size(), "99act1ab.exe", (carpeta_ / "no.pem").c_str(), &n),
              BRENC_FIRMA_SIN_CLAVE);
    EXPECT_EQ(brenc_verifica(bueno.data(), bueno.size(), "99act1ab.exe", (carpeta_ / "programa").c_str(), &n),
              BRENC_FIRMA_SIN_CLAVE);
    EXPECT_EQ(n, 12345u);   // never told a length
    // the tool refuses a name of another form
    const std::string pri = (carpeta_ / "buena.key").string(), prog = (carpeta_ / "programa").string(),
                      sal = (carpeta_ / "x").string();
    const char *a[] = {"firma", pri.c_str(), prog.c_str(), "../x.exe", sal.c_str(), nullptr};
    EXPECT_EQ(plat_proceso_ejecuta(FIRMAPARCHE, a), 1);
}

TEST(ProgramaParche, SoloEnLaCarpetaPrivadaYNuevo)
{
    UnidadPrueba u;
    fs::create_directories(u.en("temp"));
    const std::string c = brenc_carpeta_privada(u.en("temp").c_str());
    ASSERT_FALSE(c.empty());
    struct stat st;
    ASSERT_EQ(stat(c.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(fs::path(c).parent_path(), u.en("temp"));
    const uint8_t b[3] = {1, 2, 3};
    EXPECT_TRUE(brenc_graba_programa(c, "99act1ab.exe", b, 3));
    ASSERT_EQ(stat((c + "/99act1ab.exe").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(UnidadPrueba::lee(c + "/99act1ab.exe"), std::string("\x01\x02\x03"));
    // names of another form never reach a path
    for (const char *n : {"../99act1ab.exe", "99act1ab.exe/../x", "x", ""}) EXPECT_FALSE(brenc_graba_programa(c, n, b, 3)) << n;
    // a temporary name taken by another (a link planted there) is not followed
    fs::create_symlink(u.en("fuera"), c + "/99act1bc.exe.tmp");
    EXPECT_FALSE(brenc_graba_programa(c, "99act1bc.exe", b, 3));
    EXPECT_FALSE(fs::exists(u.en("fuera")));
    EXPECT_FALSE(brenc_graba_programa("", "99act1ab.exe", b, 3));
}

}  // namespace
