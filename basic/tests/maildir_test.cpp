// Tests of the mail directory: the file pinned byte for byte and read back,
// the default directory, deleting receivers down to none, and damaged files
// (a count the file does not hold, a selection or a choice out of range).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "maildir.h"
#include "plat_caja.h"
#include "prueba_informes.h"

namespace {

// The placeholder catalog is the current one: texts read "msg" + n.
class Correo : public PruebaCatalogoActual {
protected:
    std::filesystem::path fichero() const { return unidad.en("usr/VELK/MODEM/MAILDIR.CFG"); }
};

const char s_fichero_dos_receptores[] =
    "0\t; version\r\n"
    "C:\\OBRAS\\CASA.Q8E\r\n"
    "; path completo de la obra a enviar\r\n"
    "1\t; comprimir solo o enviar por correo\r\n"
    "2\t; numero de entradas de correo\r\n"
    "1\t; entrada seleccionada\r\n"
    "msg1871\r\n"
    "msg1872\r\n"
    "Oficina #2\r\n"
    "oficina@estudio.es\r\n";

TEST_F(Correo, SinFicheroElDirectorioPorDefecto)
{
    mldir_t *m = mldir_crea();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(mldir_GetNumElementos(m), 1u);
    EXPECT_STREQ(mldir_receptor(m, 0), "msg1871");
    EXPECT_STREQ(mldir_direccion(m, 0), "msg1872");
    EXPECT_EQ(mldir_seleccion(m), 0u);
    EXPECT_EQ(mldir_comprimir_o_enviar(m), 0);
    EXPECT_STREQ(mldir_nombre(m), "\\usr\\velk\\temporal\\nomobra");
    mldir_libera(m);
    EXPECT_FALSE(std::filesystem::exists(fichero()));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Correo, IdaYVuelta)
{
    mldir_t *m = mldir_crea();
    mldir_pon_nombre(m, "C:\\OBRAS\\CASA.Q8E");
    mldir_pon_comprimir_o_enviar(m, 1);
    mldir_duplica_seleccion(m);
    EXPECT_EQ(mldir_seleccion(m), 1u);
    mldir_pon_receptor(m, 1, "Oficina #2");
    mldir_pon_direccion(m, 1, "oficina@estudio.es");
    mldir_graba(m);
    mldir_libera(m);
    EXPECT_EQ(UnidadPrueba::lee(fichero()), s_fichero_dos_receptores);
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/MODEM/MAILDIR.TM$")));

    m = mldir_crea();
    ASSERT_EQ(mldir_GetNumElementos(m), 2u);
    EXPECT_STREQ(mldir_nombre(m), "C:\\OBRAS\\CASA.Q8E");
    EXPECT_EQ(mldir_comprimir_o_enviar(m), 1);
    EXPECT_EQ(mldir_seleccion(m), 1u);
    EXPECT_STREQ(mldir_receptor(m, 1), "Oficina #2");
    EXPECT_STREQ(mldir_direccion(m, 1), "oficina@estudio.es");

    // Rewriting replaces the file; reading again gives the same record.
    mldir_pon_receptor(m, 0, "Central");
    mldir_graba(m);
    mldir_relee(m);
    ASSERT_EQ(mldir_GetNumElementos(m), 2u);
    EXPECT_STREQ(mldir_receptor(m, 0), "Central");
    EXPECT_STREQ(mldir_receptor(m, 1), "Oficina #2");
    mldir_libera(m);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    // A file written with LF line ends reads the same.
    std::string lf = s_fichero_dos_receptores;
    for (size_t p; (p = lf.find("\r\n")) != std::string::npos;) lf.erase(p, 1);
    UnidadPrueba::escribe(fichero(), lf);
    m = mldir_crea();
    ASSERT_EQ(mldir_GetNumElementos(m), 2u);
    EXPECT_STREQ(mldir_direccion(m, 1), "oficina@estudio.es");
    mldir_libera(m);
}

TEST_F(Correo, BorrarHastaNoQuedarReceptores)
{
    UnidadPrueba::escribe(fichero(), s_fichero_dos_receptores);
    mldir_t *m = mldir_crea();
    mldir_borra_seleccion(m);                 // the last: the selection moves back
    EXPECT_EQ(mldir_GetNumElementos(m), 1u);
    EXPECT_EQ(mldir_seleccion(m), 0u);
    EXPECT_STREQ(mldir_receptor(m, 0), "msg1871");
    mldir_borra_seleccion(m);                 // the only one
    EXPECT_EQ(mldir_GetNumElementos(m), 0u);
    EXPECT_EQ(mldir_seleccion(m), 0u);
    mldir_graba(m);                           // no receivers: the file goes
    EXPECT_FALSE(std::filesystem::exists(fichero()));
    mldir_relee(m);                           // and the default comes back
    ASSERT_EQ(mldir_GetNumElementos(m), 1u);
    EXPECT_STREQ(mldir_receptor(m, 0), "msg1871");
    mldir_libera(m);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Correo, FicherosDanyados)
{
    auto con = [](const char *elecciones, const char *cuenta, const char *seleccion) {
        return std::string("0\t; version\r\nC:\\X.Q8E\r\n; path\r\n") + elecciones +
               "\t; c\r\n" + cuenta + "\t; n\r\n" + seleccion + "\t; s\r\nA\r\na@b\r\n";
    };

    // No receivers in the file: the default one, selected.
    UnidadPrueba::escribe(fichero(), con("0", "0", "7"));
    mldir_t *m = mldir_crea();
    ASSERT_EQ(mldir_GetNumElementos(m), 1u);
    EXPECT_STREQ(mldir_receptor(m, 0), "msg1871");
    EXPECT_EQ(mldir_seleccion(m), 0u);
    mldir_libera(m);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    // A selection past the receivers and a choice other than 0 or 1 are
    // reported; the record is still consistent.
    UnidadPrueba::escribe(fichero(), con("2", "1", "1"));
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    m = mldir_crea();
    ASSERT_EQ(plat_caja_num_mostradas(), 2);
    EXPECT_NE(std::string(plat_caja_mostrada(1)->texto).find("mldir->seleccion < numElementos"),
              std::string::npos);
    ASSERT_EQ(mldir_GetNumElementos(m), 1u);
    EXPECT_EQ(mldir_seleccion(m), 0u);
    EXPECT_EQ(mldir_comprimir_o_enviar(m), 0);
    mldir_libera(m);

    // A count of receivers that the file does not hold stops with the read
    // error naming the file, before anything is made of it.
    UnidadPrueba::escribe(fichero(), con("0", "4000000000", "0"));
    EXPECT_EXIT(mldir_crea(), testing::ExitedWithCode(4), "MAILDIR.CFG");
}

}  // namespace
