// Tests of handing a job to the mail program: the size texts, the list of
// files (readable files only, secondary files when asked, the error logs)
// and the stand-in mail program that records what it found.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "dfenvio.h"
#include "dfobra.h"
#include "velkspy.h"
#include "velkstr.h"
#include "prueba_informes.h"

namespace {

class Envio : public PruebaCajas {
protected:
    // A stand-in PELNO that copies the list it was handed and ends with `codigo`.
    void instala_pelno(int codigo, bool con_exe = false)
    {
        std::string p = con_exe ? "usr/VELK/WIN32/PELNO.EXE" : "usr/VELK/WIN32/PELNO";
        UnidadPrueba::escribe(unidad.en(p), "#!/bin/sh\ncp \"$VELK_RAIZ/C/usr/VELK/MODEM/LISTA\" \"$VELK_RAIZ/C/recibida\"\n"
                                            "echo \"$#\" > \"$VELK_RAIZ/C/argumentos\"\nexit " +
                                                std::to_string(codigo) + "\n");
        ::chmod(unidad.en(p).c_str(), 0755);
    }
};

TEST(TamanyoEnvio, BytesHasta10240YKBytesDespues)
{
    char t[32];
    dfich_TextoTamanyo(10240, t, sizeof t);
    EXPECT_STREQ(t, " 10240 Bytes");
    dfich_TextoTamanyo(10241, t, sizeof t);
    EXPECT_STREQ(t, "  10.0 KBytes");
    dfich_TextoTamanyo(1536000, t, sizeof t);
    EXPECT_STREQ(t, "1500.0 KBytes");
}

TEST_F(Envio, ProgramaDeCorreoConYSinExtension)
{
    EXPECT_FALSE(dfich_ExisteProgramaCorreo());
    instala_pelno(0, true);
    EXPECT_TRUE(dfich_ExisteProgramaCorreo());
    std::filesystem::remove(unidad.en("usr/VELK/WIN32/PELNO.EXE"));
    instala_pelno(0);
    EXPECT_TRUE(dfich_ExisteProgramaCorreo());   // the executable of that name, without the extension
}

TEST_F(Envio, ListaDeFicherosYProgramaDeCorreo)
{
    instala_pelno(0);
    UnidadPrueba::escribe(unidad.en("OBRAS/A.Q8E"), std::string(100, 'a'));
    UnidadPrueba::escribe(unidad.en("OBRAS/A.Q8S"), std::string(20, 's'));
    UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/ERRORES.LST"), "registro");
    const char *prim[] = {"\\OBRAS\\A.Q8E", "\\OBRAS\\A.NOHAY"};
    const char *sec[] = {"\\OBRAS\\A.Q8S"};
    EXPECT_EQ(dfich_BytesFicheros(2, prim), 100);
    EXPECT_EQ(dfich_BytesFicheros(1, sec), 20);
    ASSERT_TRUE(dfich_EnviaFicheros(2, prim, 1, sec, FALSO));
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("recibida")), "\\OBRAS\\A.Q8E\r\n\\USR\\VELK\\BRALDEN\\ERRORES.LST\r\n");
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("argumentos")), "0\n");   // no argument but its own path
    ASSERT_TRUE(dfich_EnviaFicheros(2, prim, 1, sec, CIERTO));
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("recibida")),
              "\\OBRAS\\A.Q8E\r\n\\OBRAS\\A.Q8S\r\n\\USR\\VELK\\BRALDEN\\ERRORES.LST\r\n");
}

TEST_F(Envio, ProgramaQueFallaSeInforma)
{
    instala_pelno(3);
    const char *prim[] = {"\\OBRAS\\A.Q8E"};
    std::vector<std::string> cajas = prueba_informes([&] { EXPECT_FALSE(dfich_EnviaFicheros(1, prim, 0, nullptr, FALSO)); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("resultSpawn == 0"), std::string::npos);
    std::filesystem::remove(unidad.en("usr/VELK/WIN32/PELNO"));
    cajas = prueba_informes([&] { EXPECT_FALSE(dfich_EnviaFicheros(1, prim, 0, nullptr, FALSO)); });
    EXPECT_EQ(cajas.size(), 1u);   // not installed: reported the same way
}

}  // namespace

namespace {

// The job X.Q8E with its secondary file X.Q8S.
static int16_t ficheros(const char *org, const char *, int16_t tipo, char ***f, char ***, int16_t)
{
    if (tipo > 1) return 0;
    std::string base(org);
    base = base.substr(0, base.size() - 4) + (tipo == 0 ? ".Q8E" : ".Q8S");
    if (f != nullptr) {
        *f = static_cast<char **>(mem_malloc(sizeof(char *)));
        (*f)[0] = cad_duplica(base.c_str());
    }
    return 1;
}

static int32_t s_bp = -1, s_bs = -1;
static int16_t sin_secundarios(const char *, int32_t bp, int32_t bs, int16_t *estado)
{
    s_bp = bp;
    s_bs = bs;
    *estado = 0;
    return 1;
}

TEST_F(Envio, ObraConLaEleccionDeFicheros)
{
    instala_pelno(0);
    dfich_PonFuncionFicheros(ficheros);
    UnidadPrueba::escribe(unidad.en("OBRAS/X.Q8E"), std::string(30, 'e'));
    UnidadPrueba::escribe(unidad.en("OBRAS/X.Q8S"), std::string(7, 's'));
    ASSERT_TRUE(dfich_EnviaObraRuta("\\OBRAS\\X.Q8E"));   // no choice dialog: every file
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("recibida")), "\\OBRAS\\X.Q8E\r\n\\OBRAS\\X.Q8S\r\n");
    dfich_PonSeleccionEnvio(sin_secundarios);
    ASSERT_TRUE(dfich_EnviaObraRuta("\\OBRAS\\X.Q8E"));
    EXPECT_EQ(s_bp, 30);
    EXPECT_EQ(s_bs, 7);
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("recibida")), "\\OBRAS\\X.Q8E\r\n");
    dfich_PonSeleccionEnvio(nullptr);
    dfich_PonFuncionFicheros(nullptr);
}

}  // namespace
