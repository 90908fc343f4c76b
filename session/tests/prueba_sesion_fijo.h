// prueba_sesion_fijo.h - the fixture of the session recorder's tests.
//
// PruebaSesion is the dialog engine's fixture (own drive, headless window
// system in virtual time, a 1024 x 768 main window) with the recorder back
// at its start and connected to the engine.  Helpers read and write session
// files and the control file on the test's drive, and build a dialog with
// one button of a given size to replay clicks into.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "prueba_dialogo.h"
#include "punto.h"
#include "sesenlace.h"
#include "sesion.h"

class PruebaSesion : public PruebaDialogo {
protected:
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        ses_Reinicia();
        ses_ConectaDialogos(datos_fijos, cambia_registrada);
        s_cambios().clear();
        std::filesystem::create_directories(unidad.en("usr/VELK/TEMPORAL"));
    }
    void TearDown() override
    {
        ses_Reinicia();
        ses_DesconectaDialogos();
        PruebaDialogo::TearDown();
    }

    // A fixed screen window: origin (1, 2), 10 x 7.5 m, 100 pixels a metre.
    static void datos_fijos(punto_t *o, double *ancho, double *alto, double *escala)
    {
        o->x = 1;
        o->y = 2;
        *ancho = 10;
        *alto = 7.5;
        *escala = 100;
    }
    static std::vector<std::pair<punto_t, punto_t>> &s_cambios()
    {
        static std::vector<std::pair<punto_t, punto_t>> v;
        return v;
    }
    static void cambia_registrada(const punto_t *p1, const punto_t *p2) { s_cambios().push_back({*p1, *p2}); }

    std::string lee(const std::string &rel) const
    {
        std::ifstream f(unidad.en(rel), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    void escribe(const std::string &rel, const std::string &contenido) const
    {
        std::filesystem::create_directories(std::filesystem::path(unidad.en(rel)).parent_path());
        UnidadPrueba::escribe(unidad.en(rel), contenido);
    }
    bool existe(const std::string &rel) const { return std::filesystem::exists(unidad.en(rel)); }
    std::string control() const { return lee("usr/VELK/TEMPORAL/SESION.TXT"); }
    bool hay_control() const { return existe("usr/VELK/TEMPORAL/SESION.TXT"); }
};
