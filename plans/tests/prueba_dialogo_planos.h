// prueba_dialogo_planos.h - the frame the plans' dialog tests share.
//
// Each test runs on a drive of its own with the plot fonts, the
// installation's Spanish texts, the floor screen open with the
// environment's resources and a script on its main window, and the plans
// folder made; everything is put back when the test ends (the plot fonts
// closed before the drive goes).  A test's own fixture adds what its dialog
// needs in its SetUp after this one's, and frees it in its TearDown before.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../../dialog/tests/prueba_guion.h"
#include "bucledlg.h"
#include "dlginfo.h"
#include "genusfon.h"
#include "prueba_fuentes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_unidad.h"
#include "recurgen.h"
#include "velkconf.h"

class PruebaDialogoPlanos : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    pantalla_planta_t pantalla{};
    GuionPrueba guion;
    decltype(Internacional.idioma) idioma_ = 0;
    std::vector<std::string> cajas;   // the boxes a test's script records

    void SetUp() override
    {
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;   // the catalog of the installation's texts
        prueba_instala_fuentes(unidad.actual());
        unsetenv(CONF_VELKTEST);
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"));
        pantalla_planta_abre(&pantalla);
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        guion.instala(bucle_GetVentanaPrincipal());
    }
    void TearDown() override
    {
        guion.quita();
        pantalla_planta_cierra(&pantalla);
        gen_Termina();
        Internacional.idioma = idioma_;
    }
    static qdlog D() { return dlg_GetDlogPtr(); }
    static qitem I(int16_t id) { return dlg_GetItem(D(), id); }
};
