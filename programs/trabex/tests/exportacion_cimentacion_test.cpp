// The column-entry mode's foundations row on the calculated example job
// with every column designed in the same session (the floor program drops
// a job's results when it opens it, so an export of a designed job comes
// after its design): the calculation row's re-reinforcement, into the
// mode, the foundations row, out of the mode.  The export gathers every
// founded column (none refused) and writes the foundation program's two
// files beside the job's: "EJEMPLO.exp" (version 1, the series, the job's
// titles, every founded column by its reference) and "EJEMPLO.cim" (the
// identification "CIMEXPO" and the titles); nothing says "not available",
// and the job's own files are the same, byte for byte, as those of the
// same session without the row.  Headless and on X11.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "menutext.h"
#include "obra.h"
#include "pilares.h"
#include "prueba_ejemplo_calculado.h"
#include "sesion_ejemplo.h"
#include "ventanas_sesion.h"

namespace {

const char *const NO_DISPONIBLE = "Opci\xA2n no disponible en esta versi\xA2n";

int veces(const std::string &texto, const std::string &que)
{
    int n = 0;
    for (size_t p = texto.find(que); p != std::string::npos; p = texto.find(que, p + 1)) n++;
    return n;
}

class TrabexExportacion : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {};

// A string as the export writes it: u16 length, its characters.
std::string cadena(const std::string &s)
{
    std::string b;
    b.push_back((char)(s.size() & 0xFF));
    b.push_back((char)(s.size() >> 8));
    return b + s;
}

TEST_P(TrabexExportacion, LaFilaDeCimentacionDeUnaObraDimensionadaEscribeLaExportacionYDejaLaObra)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_TRUE(prueba_quita_pantallas_ejemplo(OBRA_EJEMPLO));
    ASSERT_TRUE(prueba_calcula_ejemplo(OBRA_EJEMPLO, [](uint16_t, uint16_t, uint16_t) {
        return prueba_conjunto_t{{5.0, 0.1, 0.1}};
    }));
    const std::map<std::string, std::string> calculada = ficheros();
    // the job's folder put back as the calculation left it
    auto repone = [&] {
        for (auto &e : std::filesystem::directory_iterator(dat))
            if (e.is_regular_file() && !calculada.count(e.path().filename().string()))
                std::filesystem::remove(e.path());
        for (const auto &[nombre, bytes] : calculada) UnidadPrueba::escribe(dat / nombre, bytes);
    };
    auto sesion = [](bool con_exportacion) {
        GuionSesion g;
        g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);
        g.registro(en_menu(0)).menu(3, 312);
        if (con_exportacion) g.registro(en_menu(0)).menu(27, MENU_TEXTO_FIJO);
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    };
    ResultadoSesion r = corre(sesion(false), GetParam(), SESION_MENUS_DE_PRUEBA | SESION_CON_LIMITE);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    const std::map<std::string, std::string> sin_fila = ficheros();
    bool disenada = false;
    ASSERT_TRUE(con_obra_ejemplo([&](obra_t &o) {
        disenada = o.calculada && o.con_resultados && o.numPilares > 0;
        for (uint16_t i = 0; i < o.numPilares; i++) disenada = disenada && o.pilar[i].result != NULL;
    }));
    EXPECT_TRUE(disenada);

    repone();
    r = corre(sesion(true), GetParam(), SESION_MENUS_DE_PRUEBA | SESION_CON_LIMITE);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(veces(r.ficheros[MENSAJES], NO_DISPONIBLE), 0) << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no esta dimensionado"), std::string::npos) << r.ficheros[MENSAJES];
    // the two files, found by name whatever its case
    std::string exp, cim;
    for (auto &e : std::filesystem::directory_iterator(dat.parent_path())) {
        std::string nombre = e.path().filename().string();
        for (char &c : nombre) c = (char)std::toupper((unsigned char)c);
        if (nombre == "EJEMPLO.EXP") exp = UnidadPrueba::lee(e.path());
        if (nombre == "EJEMPLO.CIM") cim = UnidadPrueba::lee(e.path());
    }
    std::string comentario;
    std::vector<std::string> referencias;
    ASSERT_TRUE(con_obra_ejemplo([&](obra_t &o) {
        comentario = std::string(o.titulo_1 != NULL ? o.titulo_1 : "") + " " + (o.titulo_2 != NULL ? o.titulo_2 : "");
        for (uint16_t i = 0; i < o.numPilares; i++)
            if (o.pilar[i].gpi == 0 || o.pilar[i].cimentacion_o_apeo == 'C') referencias.push_back(o.pilar[i].ref);
    }));
    ASSERT_GE(exp.size(), 3u) << "no export file";
    EXPECT_EQ(exp.substr(0, 2), std::string("\x01\x00", 2));   // version 1
    EXPECT_EQ(cim, "CIMEXPO" + cadena(comentario));
    EXPECT_NE(exp.find(cadena(comentario)), std::string::npos);
    ASSERT_FALSE(referencias.empty());
    for (const std::string &ref : referencias) EXPECT_NE(exp.find(cadena(ref)), std::string::npos) << ref;
    const std::map<std::string, std::string> con_fila = ficheros();
    EXPECT_EQ(con_fila.size(), sin_fila.size());
    for (const auto &[nombre, bytes] : sin_fila) {
        auto it = con_fila.find(nombre);
        ASSERT_NE(it, con_fila.end()) << nombre;
        EXPECT_TRUE(it->second == bytes) << nombre;
    }
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexExportacion, ::testing::Values("headless", "x11"));

}  // namespace
