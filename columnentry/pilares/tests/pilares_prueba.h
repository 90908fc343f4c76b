// pilares_prueba.h - what the tests of the column design share: a job of
// three floors of 3 m (one floor a group, foundation at level 0) built by
// hand, a concrete column on it with its calculation data and result tree,
// and the job's result files written on the test's drive.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "descpiez.h"
#include "dimenpil.h"
#include "obra.h"
#include "obrapath.h"
#include "piezas.h"
#include "pilares.h"
#include "prueba_informes.h"
#include "prueba_miembro.h"
#include "prueba_resultados.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

class ObraPilares : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        internacional_ = Internacional;
        Internacional.idioma = 1;   // the catalogs the build compiled
        std::filesystem::create_directories(unidad.en("OBRAS"));
        o.nombre = cad_duplica("\\OBRAS\\PIL.Q8E");
        o.numPlantas = 3;
        o.planta = (planta_t *)mem_calloc(3, sizeof(planta_t));
        for (int i = 0; i < 3; i++) o.planta[i].altura = 3.0;
        o.numGrupos = 3;
        o.grupo = (grupo_t *)mem_calloc(3, sizeof(grupo_t));
        for (int i = 0; i < 3; i++) o.grupo[i].numPlantas = 1;
        msg_selecciona_catalogo("/usr/VELK/Q8W/ENTPIL2", 1);
    }
    void TearDown() override
    {
        msg_selecciona_catalogo(NULL, 1);
        for (pilar_t *p : pilares_) libera(p);
        pilares_.clear();   // SetUp may run again inside a test
        mem_free(o.planta);
        mem_free(o.grupo);
        cad_libera(o.nombre);
        Internacional = internacional_;
        PruebaCajas::TearDown();
    }

    // A column on the foundation with `tramos[k]` spans in storey k (each
    // span ending at its floor's level), pieces of kind `tipo` (steel: the
    // first storey only when primera_metalica), calculation data and an
    // empty result tree.
    pilar_t *pilar(std::vector<uint16_t> tramos, bool primera_metalica = false)
    {
        pilar_t *p = (pilar_t *)mem_calloc(1, sizeof(pilar_t));
        p->ref = cad_duplica("P7");
        p->gpi = 0;
        p->gpf = (uint16_t)tramos.size();
        p->primeraPlanta = 0;
        p->numPlantas = (uint16_t)tramos.size();
        p->cota_inf_apoyo_gpi = -0.5;
        p->calc = pilcalc_crea(0);
        p->planta = (planta_pilar_t *)mem_calloc(p->numPlantas, sizeof(planta_pilar_t));
        for (uint16_t k = 0; k < p->numPlantas; k++) {
            planta_pilar_t *pl = &p->planta[k];
            pl->pieza = k == 0 && primera_metalica ? descpiez_crea_metalica(miembro(), FALSO) : descpiez_crea_hormigon_rectangular(0.3, 0.3);
            pl->tramos.numTramos = tramos[k];
            pl->tramos.tramo = (tramo_pilar_t *)mem_calloc(tramos[k], sizeof(tramo_pilar_t));
            for (uint16_t t = 0; t < tramos[k]; t++)
                pl->tramos.tramo[t] = {-0.3, 0.0, 0};
            pl->calc = pilcalc_crea(tramos[k]);
        }
        dimenpil_crea_resultado_pilar(p);
        pilares_.push_back(p);
        return p;
    }

    // The suite path of a result file of the job, and its Linux path on the drive.
    std::string ruta_tmp(const char *extension)
    {
        char *n = opath_fichero_obra_tmp(o.nombre, extension);
        std::string r = n;
        cad_libera(n);
        for (char &c : r)
            if (c == '\\') c = '/';
        while (!r.empty() && r[0] == '/') r.erase(0, 1);
        return r;
    }
    void escribe_resultado(const char *extension, const std::string &bytes)
    {
        UnidadPrueba::escribe(unidad.en(ruta_tmp(extension)), bytes);   // extension with its dot
    }

    obra_t o{};

private:
    // The member of a steel piece (the piece takes it over): these tests
    // only ask a piece its kind.
    static miembro_metalico_t *miembro() { return prueba_miembro_crea(1); }
    void libera(pilar_t *p)
    {
        for (uint16_t k = 0; k < p->numPlantas; k++) {
            planta_pilar_t *pl = &p->planta[k];
            if (pl->result != NULL) pires_libera_planta(pl->result, NULL);
            pilcalc_libera(pl->calc);
            descpiez_libera(pl->pieza, NULL);
            mem_free(pl->tramos.tramo);
        }
        if (p->result != NULL) {
            if (p->result->arranque.tipoPil == DESCPIEZ_METALICA) p->result->arranque.rm.perfil = NULL;
            pires_libera(p->result, NULL, NULL);
        }
        pilcalc_libera(p->calc);
        mem_free(p->planta);
        cad_libera(p->ref);
        mem_free(p);
    }
    std::vector<pilar_t *> pilares_;
    internacional_t internacional_{};
};
