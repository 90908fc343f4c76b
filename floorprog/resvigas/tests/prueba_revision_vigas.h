// prueba_revision_vigas.h - the beam review tests' floor: the test job
// (group 2: P1-A-P2, P2-D-P3, P3-B-P4, P4-P1, A-C-B, C-D) with a laid-out
// plan screen, the floor catalog and the boxes answered by key
// (RevisionVigas); for the alignment tests its alignments built from
// scratch and the screen's window on (-1, -1) to (7, 6) (Alineaciones).
// A test that sends the floor's alignments to their work file asks for a
// work folder of its drive (carpeta_de_trabajo). Header only.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../../tests/cajas_dialogo.h"
#include "../../vigas/tests/prueba_obra_vigas.h"
#include "aliviga.h"
#include "avi.h"
#include "escalas.h"
#include "fich0.h"
#include "ovt.h"
#include "velkdir.h"
#include "prueba_pantalla_planta.h"
#include "velkmsg.h"
#include "vplpanta.h"

class RevisionVigas : public ObraVigas {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        ObraVigas::SetUp();
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        avi_reinicia();
    }
    void TearDown() override
    {
        if (con_carpeta_) {
            ovt_borra_ficheros();
            unsetenv("VOXU");
            fich0_lee_entorno();
        }
        avi_reinicia();
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        ObraVigas::TearDown();
    }
    // The floor model's work folder (VOXU) on the test's drive.
    void carpeta_de_trabajo()
    {
        char carpeta[VELK_MAX_PATH];
        vdir_ruta_sistema("/TRABAJO/", carpeta, sizeof carpeta);
        std::filesystem::create_directories(carpeta);
        setenv("VOXU", "/TRABAJO/", 1);
        fich0_lee_entorno();
        con_carpeta_ = true;
    }

private:
    bool con_carpeta_ = false;
};

class Alineaciones : public RevisionVigas {
protected:
    void SetUp() override
    {
        RevisionVigas::SetUp();
        avi_rehacer_alineaciones(ope_GrupoActual, 1);   // from scratch
        punto_t o{-1, -1}, e{7, 6};
        esc_CambiaVentanaPantalla(&o, &e);
        vplpanta_cambia_ventana_pant(vplan_salida_actual(), 1);
    }
    static aliviga_t *de(double x, double y) { return (aliviga_t *)vi_aliviga(viga_en(x, y)); }
    static int numero(aliviga_t *al) { return avi_numero_alineacion(al, ope_GrupoActual); }
    static uint32_t cuantas() { return arr_GetNumElementos(pl_alivigas(ope_GrupoActual)); }
    static uint16_t grupo() { return pl_nGrupo_planta(ope_GrupoActual); }
    // Each armable beam in exactly one alignment, and each alignment's beams
    // pointing back to it.
    static std::string coherentes()
    {
        std::string e;
        array_t *a = pl_alivigas(ope_GrupoActual);
        lista_t *vigas = pl_vigas(ope_GrupoActual);
        for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
            viga_t *vi = (viga_t *)l_dato(n);
            aliviga_t *al = (aliviga_t *)vi_aliviga(vi);
            if (vi_es_armable(vi) && (al == NULL || avi_numero_alineacion(al, ope_GrupoActual) == 0))
                e += "viga sin alineacion\n";
        }
        for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) {
            aliviga_t *al = (aliviga_t *)arr_GetPuntero(a, i);
            for (uint32_t k = 0; k < arr_GetNumElementos(alvi_vigas(al)); k++) {
                viga_t *vi = alvi_viga((uint16_t)k, al, ope_GrupoActual);
                if (vi == NULL || vi_aliviga(vi) != al) e += "alineacion " + std::to_string(i + 1) + " mal\n";
            }
        }
        return e;
    }
};
