// Tests of a job's files and its deletion: the kinds joined with their
// destinations, a whole job deleted, a read-only file that stops it, and a
// deletion the program refuses.
#include "prueba_cajas.h"
#include "prueba_dialogo.h"

#include "dfobra.h"
#include "dlginfo.h"
#include "velkspy.h"

namespace {

static bool s_rehusa = false;

// The job X.Q8E: its primary file, kind 1 "X.Q8S", kind 3 "X.Q8R".
static int16_t ficheros(const char *org, const char *dst, int16_t tipo, char ***f, char ***d, int16_t operacion)
{
    if (operacion == DFICH_BORRADO && s_rehusa) return 0;
    static const char *const ext[4] = {".Q8E", ".Q8S", nullptr, ".Q8R"};
    if (ext[tipo] == nullptr) return 0;
    auto nombre = [&](const char *base) {
        std::string s = base;
        return cad_duplica((s.substr(0, s.size() - 4) + ext[tipo]).c_str());
    };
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

class Obra : public PruebaDialogo {
protected:
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        unidad.pon("VELKTEST", "1");   // one-button boxes go to MENSAJES.LST
        dfich_PonFuncionFicheros(ficheros);
        s_rehusa = false;
        for (const char *e : {"Q8E", "Q8S", "Q8R"}) UnidadPrueba::escribe(unidad.en(std::string("OBRAS/X.") + e), e);
    }
    void TearDown() override
    {
        dfich_PonFuncionFicheros(nullptr);
        PruebaDialogo::TearDown();
    }
    bool existe(const std::string &rel) { return std::filesystem::exists(unidad.en(rel)); }
};

TEST_F(Obra, FicherosDeTodosLosTiposConSusDestinos)
{
    char **f = nullptr, **d = nullptr;
    int16_t n = dfich_FicherosObra("\\OBRAS\\X.Q8E", "\\COPIA\\Y.Q8E", &f, &d, 0, DFICH_COPIA);
    ASSERT_EQ(n, 3);
    EXPECT_STREQ(f[0], "\\OBRAS\\X.Q8E");
    EXPECT_STREQ(f[1], "\\OBRAS\\X.Q8S");
    EXPECT_STREQ(f[2], "\\OBRAS\\X.Q8R");
    EXPECT_STREQ(d[2], "\\COPIA\\Y.Q8R");
    dfich_LiberaFicheros(n, f);
    dfich_LiberaFicheros(n, d);
    n = dfich_FicherosObra("\\OBRAS\\X.Q8E", nullptr, &f, nullptr, 1, DFICH_BORRADO);   // secondary files only
    EXPECT_EQ(n, 2);
    dfich_LiberaFicheros(n, f);
}

TEST_F(Obra, BorraLaObraEntera)
{
    EXPECT_EQ(dfich_BorraObra("\\OBRAS\\X.Q8E"), 1);
    EXPECT_FALSE(existe("OBRAS/X.Q8E"));
    EXPECT_FALSE(existe("OBRAS/X.Q8S"));
    EXPECT_FALSE(existe("OBRAS/X.Q8R"));
    std::filesystem::create_directories(unidad.en("OBRAS/SUB"));
    EXPECT_EQ(dfich_BorraFichero("\\OBRAS\\SUB"), 1);   // a folder of that name
    EXPECT_FALSE(existe("OBRAS/SUB"));
}

TEST_F(Obra, SoloLecturaORehusadaNoBorraNada)
{
    std::filesystem::permissions(unidad.en("OBRAS/X.Q8R"), std::filesystem::perms::owner_read);
    EXPECT_EQ(dfich_BorraObra("\\OBRAS\\X.Q8E"), 0);
    EXPECT_TRUE(existe("OBRAS/X.Q8E"));
    EXPECT_TRUE(existe("OBRAS/X.Q8S"));
    EXPECT_NE(UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST")).find("X.Q8R"), std::string::npos);
    std::filesystem::permissions(unidad.en("OBRAS/X.Q8R"), std::filesystem::perms::owner_all);
    s_rehusa = true;   // the job open in the program
    EXPECT_EQ(dfich_BorraObra("\\OBRAS\\X.Q8E"), 0);
    EXPECT_TRUE(existe("OBRAS/X.Q8E"));
}

}  // namespace

namespace {

static BOOL (*const sin_bloqueo)() = caja_sin_bloqueo;
static uint16_t &s_tecla = caja_tecla;
static qdlog &s_ultima = caja_ultima;
static int16_t (*const responde)(qdlog, qevt) = caja_responde;

TEST_F(Obra, NombreDeUnaObraNueva)
{
    s_tecla = PLAT_VK_RETURN;
    plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
    res_InicRecursos(ENTORNO_RECURSOS, 1);
    di_PonObservador(responde, nullptr);
    dfich_FijaExtension("Q8E");
    dfich_PonObraSeleccionada("\\OBRAS\\X.Q8E");
    EXPECT_EQ(dfich_ValidaNombreObra("\\OBRAS\\NUEVA", 0), 1);
    EXPECT_FALSE(existe("OBRAS/NUEVA.Q8E"));   // tried and removed
    EXPECT_EQ(dfich_ValidaNombreObra("\\OBRAS\\MAL NOMBRE", 0), 0);
    EXPECT_EQ(dfich_ValidaNombreObra("\\OBRAS\\x", 0), 0);   // the selected job
    EXPECT_EQ(dfich_ValidaNombreObra("\\NOHAY\\NUEVA", 1), 0);   // a folder that is not there
    std::string m = UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
    EXPECT_NE(m.find("MAL NOMBRE"), std::string::npos) << m;
    EXPECT_NE(m.find("\\OBRAS\\x.Q8E"), std::string::npos) << m;
    s_tecla = PLAT_VK_ESCAPE;                 // "#664#" answered no: the job stays
    s_ultima = nullptr;
    EXPECT_EQ(dfich_ValidaNombreObra("\\OBRAS\\X", 1), 0);
    EXPECT_TRUE(existe("OBRAS/X.Q8E"));
    s_tecla = PLAT_VK_RETURN;                 // a copy's destination: yes, and the old job
    s_ultima = nullptr;                       // waits for the copy to replace it
    EXPECT_EQ(dfich_ValidaNombreDestinoCopia("\\OBRAS\\X", 1), 1);
    EXPECT_TRUE(existe("OBRAS/X.Q8E"));
    EXPECT_TRUE(existe("OBRAS/X.Q8S"));
    s_ultima = nullptr;                       // a new job: yes, and the old job goes
    EXPECT_EQ(dfich_ValidaNombreObra("\\OBRAS\\X", 1), 1);
    EXPECT_FALSE(existe("OBRAS/X.Q8E"));
    EXPECT_FALSE(existe("OBRAS/X.Q8S"));
    di_PonObservador(nullptr, nullptr);
    dfich_PonObraSeleccionada(nullptr);
}

}  // namespace
