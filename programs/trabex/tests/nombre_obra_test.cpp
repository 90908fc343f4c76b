// TRABEX's new-job name refused, under both window systems: a job made from
// nothing first and TRABEX started on it once and closed (its own writes
// on opening a job done); then started again and the new-job choice given
// a name that cannot be a job's (only blanks, a device's name, a name
// with a folder separator of either kind).  Each time the general-data
// dialog says why in one box and stays; it is cancelled and the program
// closed: the session's data folder holds the same files as before (no
// job file, no folder made from the name), the job file the same bytes,
// and the job made before opens as it was.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <string>

#include "sesion_obra_nueva.h"

namespace {

int veces(const std::string &texto, const std::string &que)
{
    int n = 0;
    for (size_t p = texto.find(que); p != std::string::npos; p = texto.find(que, p + 1)) n++;
    return n;
}

class TrabexNombreObra : public TrabexEdificioNuevo {
protected:
    // Every file under the session's data folder but the replayed session,
    // by its path there in capitals (the drive keeps the case a file was
    // written with), with its bytes.
    std::map<std::string, std::string> datos() const
    {
        std::map<std::string, std::string> v;
        const std::filesystem::path raiz = unidad.en("SESIONES/DATOS");
        for (auto &e : std::filesystem::recursive_directory_iterator(raiz)) {
            std::string n = std::filesystem::relative(e.path(), raiz).string();
            for (char &ch : n) ch = (char)std::toupper((unsigned char)ch);
            if (n == "PRUEBA.log") continue;
            v[n] = e.is_regular_file() ? UnidadPrueba::lee(e.path()) : std::string("<carpeta>");
        }
        return v;
    }
};

TEST_P(TrabexNombreObra, UnNombreQueNoEsDeObraSeRehusaYNadaCambia)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g = obra_desde_nada();
    inserta_grupo(g, false, 1, "3");
    g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 0).clic_aceptar(4109).clic_en_planta(0.0, 0.0);
    g.puntero_en_planta(3.0, 3.0).clic(1, 1, '2').clic_cancelar(4109).clic_aceptar(-1);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    GuionSesion cierra;
    cierra.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r0 = corre(cierra, GetParam(), true);
    ASSERT_EQ(r0.codigo, 0) << r0.ficheros[ERRORES] << r0.ficheros[MENSAJES];
    const auto antes = datos();
    const Obra hecha = lee_nueva();
    ASSERT_TRUE(hecha.leida);
    struct Caso {
        const char *nombre, *mensaje;
    } casos[] = {
        {"   ", nullptr},   // the dialog's own text that a name is wanted
        {"nul", "Nombre de obra no valido"},
        {"sub\\obra", "Nombre de obra no valido"},   // a folder's separator of either kind
        {"sub/obra", "Nombre de obra no valido"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        GuionSesion h;
        h.registro(en_menu(0)).menu(0, 234).clic_item(1111, 8);
        h.teclas_item(DGDATGEN_DIALOGO, 5, c.nombre).clic_aceptar(DGDATGEN_DIALOGO);
        h.clic_cancelar(DGDATGEN_DIALOGO);
        h.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion s = corre(h, GetParam(), true);
        EXPECT_EQ(s.codigo, 0) << s.ficheros[ERRORES] << s.ficheros[MENSAJES];
        EXPECT_EQ(s.ficheros[ERRORES], "");
        // one box, saying why
        EXPECT_EQ(veces(s.ficheros[MENSAJES], "MENSAJE:"), 1) << s.ficheros[MENSAJES];
        if (c.mensaje != nullptr) {
            EXPECT_NE(s.ficheros[MENSAJES].find(c.mensaje), std::string::npos) << s.ficheros[MENSAJES];
        }
        const auto despues = datos();
        // the same files (the group files are written again at every
        // close of the floor mode: read back below), the job's unchanged
        for (const auto &[n, b] : despues) EXPECT_TRUE(antes.count(n) != 0) << n << " made";
        for (const auto &[n, b] : antes) EXPECT_TRUE(despues.count(n) != 0) << n << " gone";
        ASSERT_TRUE(antes.count("NUEVA.Q8E") != 0 && despues.count("NUEVA.Q8E") != 0);
        EXPECT_TRUE(despues.at("NUEVA.Q8E") == antes.at("NUEVA.Q8E"));
        const Obra o = lee_nueva();
        ASSERT_TRUE(o.leida);
        EXPECT_EQ(o.titulo1, hecha.titulo1);
        EXPECT_EQ(o.pilares, hecha.pilares);
        EXPECT_EQ(o.plantas_grupo, hecha.plantas_grupo);
    }
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexNombreObra, ::testing::Values("headless", "x11"));

}  // namespace
