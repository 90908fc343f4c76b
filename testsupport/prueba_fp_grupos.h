// prueba_fp_grupos.h - the fixture of the floor program's tests that walk the
// groups of the shell's fixture job (PRUEBA, groups 0 to 2): the job opened
// as the floor program opens it, the configuration record made, and the
// one-button boxes of a call read from the test-run log.  Header only; the
// test links velk_prueba_trabex.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "confgce.h"
#include "datosobr.h"
#include "fichplan.h"
#include "leeplant.h"
#include "ope.h"
#include "opciones.h"
#include "plantesp.h"
#include "prueba_floorprog.h"
#include "prueba_floorprog_obra.h"
#include "prueba_informes.h"
#include "prueba_obra.h"
#include "uni.h"
#include "vdefobra.h"

// The job of base name nombre (in the suite's data folder) opened as the
// floor program opens it: the floor-group selector for several groups, the
// floor functions, the job's floor record and the configuration record;
// false when it cannot be opened.  prueba_fp_cierra_obra undoes it (the
// job record vdefObra stays for the caller to free).
inline bool prueba_fp_abre_obra(const char *nombre)
{
    if (!uni_pon_nombre_obra(nombre)) return false;
    ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
    uni_registra_funciones_planta();
    mainobra = vdef_abre_obra(uni_nombreObra, NULL, NULL, obra_valida_obra);
    if (mainobra == NULL) return false;
    confgce_crea(1);
    return true;
}
inline void prueba_fp_cierra_obra(void)
{
    confgce_libera();
    ope_reinicia();
    ple_termina();
    if (mainobra != NULL) obu_libera(mainobra);
    mainobra = NULL;
    fpl_libera_funciones_cambios_carga_planta();
    lpl_libera_funciones_cambios_lectura_planta();
    uni_reinicia();
}

class PruebaFpGrupos : public PruebaObra {
protected:
    static constexpr const char *OBRA_FP = "\\USR\\VELK\\Q8W\\DATOS\\PRUEBA.Q8E";
    void SetUp() override
    {
        PruebaObra::SetUp();
        ASSERT_TRUE(prueba_fp_unidad_con_obra(unidad.en(""), OBRA_FP));
        uni_reinicia();
        ope_reinicia();
        prueba_fp_reinicia();
        ASSERT_TRUE(prueba_fp_abre_obra("PRUEBA"));
    }
    void TearDown() override
    {
        prueba_fp_cierra_obra();
        obra_libera(&vdefObra);
        tu_cierra();
        PruebaObra::TearDown();
    }
    // The one-button boxes that f shows, as the test-run log holds them.
    std::string mensajes(const std::function<void()> &f) { return prueba_mensajes_test(unidad, f); }
};
