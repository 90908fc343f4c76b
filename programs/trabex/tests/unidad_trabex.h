// unidad_trabex.h - the drive of a TRABEX program test: the whole drive the
// build made (fonts, resources, catalogs, materials), as the program finds
// it installed.  The test process reads the job back with the program's own
// libraries; the materials it loads for that are freed at the end.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "datmater.h"
#include "prueba_informes.h"
#include "prueba_sesion.h"

// Puts the recorded session g on the drive for the program to replay at
// its start, the message files of an earlier run removed first.
inline void prepara_sesion(UnidadPrueba &unidad, const GuionSesion &g)
{
    std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
    std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST"));
    UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
}

class UnidadTrabex : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::error_code ec = unidad.copia_unidad_entera(VELK_UNIDAD_CONSTRUIDA);
        ASSERT_FALSE(ec) << ec.message();
    }
    void TearDown() override
    {
        dmater_libera();
        PruebaRegistro::TearDown();
    }
};

// The values of a header variable of a DXF file's text (its groups up to
// the next variable or section end), empty when the header lacks it.
inline std::vector<double> prueba_variable_dxf(const std::string &dxf, const std::string &nombre)
{
    std::istringstream in(dxf);
    std::string codigo, valor;
    std::vector<double> v;
    bool dentro = false;
    while (std::getline(in, codigo) && std::getline(in, valor)) {
        if (!valor.empty() && valor.back() == '\r') valor.pop_back();
        const int c = std::atoi(codigo.c_str());
        if (dentro && (c == 9 || c == 0)) break;
        if (dentro) v.push_back(std::strtod(valor.c_str(), nullptr));
        if (c == 9 && valor == nombre) dentro = true;
        if (c == 0 && valor == "ENDSEC") break;
    }
    return v;
}

// Records of a recorded session that put the pointer somewhere: on the
// menu column showing menu m (the next menu record picks a row of it), and
// away from the menus.
inline std::string en_menu(int m) { return "V\t1\t0\t0\t0.0\t0.0\t0.0\t0.0\t3\t" + std::to_string(m) + "\t\n"; }
inline std::string fuera_de_menus() { return "V\t1\t0\t0\t0.0\t0.0\t0.0\t0.0\t9\t1\t\n"; }

// The user picks the calculation row and its first option, clicks on the
// plan (the next event runs the panel check) and then closes the window,
// answering the exit question.
inline GuionSesion guion_calcula_y_sale()
{
    GuionSesion g;
    g.registro(en_menu(1)).menu(24, 55);
    g.clic_item(-1, 0);
    g.clic_punto(1.5, 1.25);
    g.cierra().clic_aceptar(-1);
    return g;
}

// The example job on a program test's drive, run on its repeated group in a
// test run (information and error boxes go to MENSAJES.LST, reports to
// ERR_TEST.LST, both emptied first) driven by a recorded session; the files
// of its data folder by name.
class UnidadEjemplo : public UnidadTrabex {
protected:
    static constexpr const char *ERRORES = "\\usr\\VELK\\BRALDEN\\ERR_TEST.LST";
    static constexpr const char *MENSAJES = "\\usr\\VELK\\BRALDEN\\MENSAJES.LST";
    const std::filesystem::path dat = unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.DAT");

    std::map<std::string, std::string> ficheros() const
    {
        std::map<std::string, std::string> f;
        for (auto &e : std::filesystem::directory_iterator(dat))
            if (e.is_regular_file()) f[e.path().filename().string()] = UnidadPrueba::lee(e.path());
        return f;
    }

    ResultadoSesion ejecuta(const GuionSesion &g)
    {
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        return prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/G:2"}, {ERRORES, MENSAJES}, "headless");
    }
};
