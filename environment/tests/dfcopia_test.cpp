// Tests of the job copy: the space check at the exact fit and one cluster
// more, counts past 32 bits, the thousands points of its questions, a copy
// that replaces an old job, a read-only old file that stops it, and a copy
// killed midway that leaves the old job whole.
#include "prueba_cajas.h"
#include "prueba_dialogo.h"

#include "dfcopia.h"
#include "dfobra.h"
#include "velkspy.h"
#include "dlginfo.h"
#include "velkfile.h"

namespace {

static uint32_t s_totales, s_libres, s_sectores, s_bytes;
static BOOL disco(int, uint32_t *t, uint32_t *l, uint32_t *s, uint32_t *b)
{
    *t = s_totales;
    *l = s_libres;
    *s = s_sectores;
    *b = s_bytes;
    return CIERTO;
}

// The key that answers the next box, and the boxes seen.
static uint16_t &s_tecla = caja_tecla;
static int &s_cajas = caja_vistas;
static qdlog &s_ultima = caja_ultima;
static int16_t (*const responde)(qdlog, qevt) = caja_responde;
static BOOL (*const sin_bloqueo)() = caja_sin_bloqueo;

class Copia : public PruebaDialogo {
protected:
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        di_PonObservador(responde, nullptr);
        dfich_PonEspacioDisco(disco);
        s_cajas = 0;
        s_ultima = nullptr;
        s_totales = 1000;
        s_libres = 3;
        s_sectores = 8;
        s_bytes = 512;   // clusters of 4096 bytes
    }
    void TearDown() override
    {
        dfich_PonEspacioDisco(nullptr);
        di_PonObservador(nullptr, nullptr);
        fich_pon_gancho_sustitucion(nullptr);
        PruebaDialogo::TearDown();
    }
    void fichero(const std::string &rel, size_t bytes) { UnidadPrueba::escribe(unidad.en(rel), std::string(bytes, 'x')); }
    std::string lee(const std::string &rel) { return UnidadPrueba::lee(unidad.en(rel)); }
    bool existe(const std::string &rel) { return std::filesystem::exists(unidad.en(rel)); }
    int ficheros_en(const std::string &rel)
    {
        int n = 0;
        for (auto &e : std::filesystem::directory_iterator(unidad.en(rel))) n += e.is_regular_file() ? 1 : 0;
        return n;
    }
};

TEST(Bytes, ConPuntosDeMiles)
{
    struct {
        uint64_t v;
        const char *t;
    } casos[] = {{0, "0"}, {999, "999"}, {1000, "1.000"}, {1234567, "1.234.567"},
                 {281474976645120ull, "281.474.976.645.120"}};
    for (auto &c : casos) {
        char t[40];
        dfich_FormateaBytes(c.v, t, sizeof t);
        EXPECT_STREQ(t, c.t);
    }
}

TEST_F(Copia, EspacioJustoYUnClusterMas)
{
    fichero("OBRAS/A.Q8E", 4096);   // one cluster
    fichero("OBRAS/A.Q8S", 4000);   // one cluster
    fichero("OBRAS/A.Q8T", 1);      // one cluster
    const char *tres[] = {"\\OBRAS\\A.Q8E", "\\OBRAS\\A.Q8S", "\\OBRAS\\A.Q8T", "\\OBRAS\\A.NOHAY"};
    EXPECT_EQ(dfich_CompruebaEspacio(4, tres, 3), 1);   // the three free clusters: no question
    EXPECT_EQ(s_cajas, 0);
    fichero("OBRAS/A.Q8U", 1);
    const char *cuatro[] = {"\\OBRAS\\A.Q8E", "\\OBRAS\\A.Q8S", "\\OBRAS\\A.Q8T", "\\OBRAS\\A.Q8U"};
    s_tecla = PLAT_VK_ESCAPE;
    EXPECT_EQ(dfich_CompruebaEspacio(4, cuatro, 3), 0);   // "#1095#" answered no
    EXPECT_EQ(s_cajas, 1);
    s_tecla = PLAT_VK_RETURN;
    s_ultima = nullptr;
    EXPECT_EQ(dfich_CompruebaEspacio(4, cuatro, 3), 1);   // yes
    s_totales = 3;
    s_ultima = nullptr;
    s_tecla = PLAT_VK_ESCAPE;
    EXPECT_EQ(dfich_CompruebaEspacio(4, cuatro, 3), 0);   // "#1094#": more than the whole disk
    EXPECT_EQ(s_cajas, 3);
}

TEST_F(Copia, CuentasDeMasDe32Bits)
{
    // 1.5 GB (a sparse file) on a drive with 70000 free clusters of 64 KB:
    // 4.6 GB free, which 32 bits would cut to 0.3 GB.
    std::filesystem::create_directories(unidad.en("OBRAS"));
    { std::ofstream(unidad.en("OBRAS/G.Q8E")); }
    std::filesystem::resize_file(unidad.en("OBRAS/G.Q8E"), 1500000000ull);
    s_totales = 4000000000u;
    s_libres = 70000;
    s_sectores = 128;
    s_bytes = 512;
    const char *f[] = {"\\OBRAS\\G.Q8E"};
    EXPECT_EQ(dfich_CompruebaEspacio(1, f, 3), 1);
    EXPECT_EQ(s_cajas, 0);
}

TEST_F(Copia, SustituyeLaObraViejaSoloAlFinal)
{
    UnidadPrueba::escribe(unidad.en("OBRAS/A.Q8E"), "primario nuevo");
    UnidadPrueba::escribe(unidad.en("OBRAS/A.Q8S"), "secundario nuevo");
    UnidadPrueba::escribe(unidad.en("DESTINO/B.Q8E"), "primario viejo");
    UnidadPrueba::escribe(unidad.en("DESTINO/B.VIE"), "secundario viejo");
    s_libres = 100;
    const char *org[] = {"\\OBRAS\\A.Q8E", "\\OBRAS\\A.Q8S", "\\OBRAS\\A.Q8T"};
    const char *dst[] = {"\\DESTINO\\B.Q8E", "\\DESTINO\\B.Q8S", "\\DESTINO\\B.Q8T"};
    const char *viejos[] = {"\\DESTINO\\B.Q8E", "\\DESTINO\\B.VIE"};
    ASSERT_TRUE(dfich_CopiaFicheros(3, org, dst, 3, 2, viejos));
    EXPECT_EQ(lee("DESTINO/B.Q8E"), "primario nuevo");
    EXPECT_EQ(lee("DESTINO/B.Q8S"), "secundario nuevo");
    EXPECT_FALSE(existe("DESTINO/B.Q8T"));   // no origin file: skipped
    EXPECT_FALSE(existe("DESTINO/B.VIE"));   // the old job's other file went
    EXPECT_EQ(ficheros_en("DESTINO"), 2);    // no temporary file left
    ASSERT_TRUE(dfich_CopiaFicheros(1, org, dst + 0, 3, 0, nullptr));
    const char *nuevo[] = {"\\NUEVA\\SUB\\C.Q8E"};
    ASSERT_TRUE(dfich_CopiaFicheros(1, org, nuevo, 3, 0, nullptr));   // missing folders are made
    EXPECT_EQ(lee("NUEVA/SUB/C.Q8E"), "primario nuevo");
}

TEST_F(Copia, FicheroDeSoloLecturaParaLaCopiaAntesDeEscribir)
{
    unidad.pon("VELKTEST", "1");   // the one-button error box goes to MENSAJES.LST
    UnidadPrueba::escribe(unidad.en("OBRAS/A.Q8E"), "primario nuevo");
    UnidadPrueba::escribe(unidad.en("DESTINO/B.Q8E"), "primario viejo");
    UnidadPrueba::escribe(unidad.en("DESTINO/B.VIE"), "secundario viejo");
    std::filesystem::permissions(unidad.en("DESTINO/B.VIE"), std::filesystem::perms::owner_read);
    s_libres = 100;
    const char *org[] = {"\\OBRAS\\A.Q8E"};
    const char *dst[] = {"\\DESTINO\\B.Q8E"};
    const char *viejos[] = {"\\DESTINO\\B.Q8E", "\\DESTINO\\B.VIE"};
    EXPECT_FALSE(dfich_CopiaFicheros(1, org, dst, 3, 2, viejos));
    EXPECT_EQ(lee("DESTINO/B.Q8E"), "primario viejo");
    EXPECT_EQ(ficheros_en("DESTINO"), 2);
    EXPECT_NE(lee("usr/VELK/BRALDEN/MENSAJES.LST").find("B.VIE"), std::string::npos);
    std::filesystem::permissions(unidad.en("DESTINO/B.VIE"), std::filesystem::perms::owner_all);
}

static void muere(const char *, const char *) { _exit(9); }

TEST_F(Copia, CopiaInterrumpidaDejaLaObraViejaEntera)
{
    UnidadPrueba::escribe(unidad.en("OBRAS/A.Q8E"), "primario nuevo");
    UnidadPrueba::escribe(unidad.en("OBRAS/A.Q8S"), "secundario nuevo");
    UnidadPrueba::escribe(unidad.en("DESTINO/B.Q8E"), "primario viejo");
    UnidadPrueba::escribe(unidad.en("DESTINO/B.Q8S"), "secundario viejo");
    s_libres = 100;
    const char *org[] = {"\\OBRAS\\A.Q8E", "\\OBRAS\\A.Q8S"};
    const char *dst[] = {"\\DESTINO\\B.Q8E", "\\DESTINO\\B.Q8S"};
    const char *viejos[] = {"\\DESTINO\\B.Q8E", "\\DESTINO\\B.Q8S"};
    fich_pon_gancho_sustitucion(muere);   // the program dies once every file is copied, before any is put in place
    EXPECT_EXIT(dfich_CopiaFicheros(2, org, dst, 3, 2, viejos), ::testing::ExitedWithCode(9), "");
    EXPECT_EQ(lee("DESTINO/B.Q8E"), "primario viejo");
    EXPECT_EQ(lee("DESTINO/B.Q8S"), "secundario viejo");
}

// The jobs <name>.Q8E with their secondary file <name>.Q8S.
static int16_t ficheros(const char *org, const char *dst, int16_t tipo, char ***f, char ***d, int16_t)
{
    if (tipo > 1) return 0;
    const char *ext = tipo == 0 ? ".Q8E" : ".Q8S";
    auto nombre = [&](const char *base) { return cad_duplica((std::string(base).substr(0, strlen(base) - 4) + ext).c_str()); };
    if (f != nullptr) {
        *f = static_cast<char **>(mem_malloc(sizeof(char *)));
        (*f)[0] = nombre(org);
    }
    if (d != nullptr && dst != nullptr) {
        *d = static_cast<char **>(mem_malloc(sizeof(char *)));
        (*d)[0] = nombre(dst);
    }
    return 1;
}

TEST_F(Copia, ObraEnteraConSuTitulo)
{
    dfich_PonFuncionFicheros(ficheros);
    s_libres = 100;
    UnidadPrueba::escribe(unidad.en("OBRAS/X.Q8E"), "0123456789TITULO VIEJO......");
    UnidadPrueba::escribe(unidad.en("OBRAS/X.Q8S"), "resultados");
    UnidadPrueba::escribe(unidad.en("DESTINO/Y.Q8S"), "resultados viejos");
    UnidadPrueba::escribe(unidad.en("DESTINO/Y.Q8E"), "vieja");
    ASSERT_TRUE(dfich_CopiaObraRutas("\\OBRAS\\X.Q8E", "\\DESTINO\\Y.Q8E", 3, "NUEVO", 10, 8));
    EXPECT_EQ(lee("DESTINO/Y.Q8E"), std::string("0123456789NUEVO\0 VIEJO......", 28));
    EXPECT_EQ(lee("DESTINO/Y.Q8S"), "resultados");
    // a title as long as the room: the zero takes its last character's place
    ASSERT_TRUE(dfich_CopiaObraRutas("\\OBRAS\\X.Q8E", "\\DESTINO\\Z.Q8E", 3, "ABCDEFGHIJ", 10, 8));
    EXPECT_EQ(lee("DESTINO/Z.Q8E"), std::string("0123456789ABCDEFG\0IEJO......", 28));
    // no title offset: the title bytes of the copied file stay
    ASSERT_TRUE(dfich_CopiaObraRutas("\\OBRAS\\X.Q8E", "\\DESTINO\\W.Q8E", 3, "OTRO", -1, 8));
    EXPECT_EQ(lee("DESTINO/W.Q8E"), lee("OBRAS/X.Q8E"));
    dfich_PonFuncionFicheros(nullptr);
}

}  // namespace
