// diseno_prueba.h - the job of the design tests: the column tests' job
// (pilares_prueba.h) with the code 1 materials file installed, a steel
// and a concrete that go together, the code's column options, a small
// column table built by hand and buckling coefficients of 1, worst-case
// sets written in memory, and a job of one column designed from its result
// files (disena), or several columns designed together in the job's own
// column array (disena_obra), their forces files written again when a test
// changes a column's forces after its design (escribe_esfuerzos).
#pragma once

#include <filesystem>
#include <vector>

#include "datmater.h"
#include "obtramo.h"
#include "velkio.h"
#include "dimenpil.h"
#include "opccalc.h"
#include "pilares_prueba.h"
#include "tabrec.h"

// Over any job fixture built on ObraPilares (the column tests' job, or the
// schedule's, whose columns live in the job's own column array).
template <class Base>
class ObraDisenoSobre : public Base {
protected:
    using Base::o;
    using Base::unidad;
    using Base::escribe_resultado;
    void SetUp() override
    {
        Base::SetUp();
        const std::filesystem::path cfg = std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/CONFIG/DATMATER.N01";
        std::filesystem::create_directories(unidad.en("usr/VELK/CONFIG"));
        std::filesystem::copy_file(cfg, unidad.en("usr/VELK/CONFIG/DATMATER.N01"),
                                   std::filesystem::copy_options::overwrite_existing);   // set up again in a test
        dmater_lee_datmater(1, 1);
        ASSERT_TRUE(elige_materiales());
        o.normaHorm = 1;
        o.acero_barras_pilares.indice = acero;
        o.acero_estr_pilares.indice = acero;
        o.horm_forjados.indice = horm;
        o.horm_pilares_y_pantallas.indice = horm;
        for (uint16_t i = 0; i < o.numPlantas; i++) {
            o.planta[i].horm_pilares_y_pantallas.indice = horm;
            o.planta[i].coefPilaresHorm[0] = o.planta[i].coefPilaresHorm[1] = 1.0;
        }
        opc_ = opccalc_opcpil_defecto(1);
        o.datosRes.opcPil = opc_;
        opc_->recubrimiento_geometrico_estribos = 2.5;
        opc_->porcentaje_armado_no_simetrico = 0.0;
        tabla_.clase = TABLA_PILARES;
        o.datosRes.tablaPil = &tabla_;
        // the table's diameter list: the usable diameters, ties of the smallest
        for (uint16_t d : diams) diam_.push_back({d, diams[0], 0.15});
        tabla_.diamPil.numDiams = (uint16_t)diam_.size();
        tabla_.diamPil.diam = diam_.data();
    }
    void TearDown() override
    {
        if (!obra_.empty()) {   // the columns back to their owner, the array freed
            for (size_t i = 0; i < obra_.size(); i++) *obra_[i] = o.pilar[i];
            mem_free(o.pilar);
            obra_.clear();
        }
        if (prestados_) {   // the job only borrowed the fixture's columns
            o.pilar = NULL;
            o.numPilares = 0;
        }
        o.datosRes.tablaPil = NULL;
        o.datosRes.opcPil = NULL;
        opccalc_libera_opcpil(opc_);
        opc_ = NULL;
        for (pesimos_t *p : pesimos_) {
            if (p->vertices.lista != NULL) mem_free(p->vertices.lista);
            delete p;
        }
        pesimos_.clear();
        listaR_.clear();
        listaC_.clear();
        diam_.clear();
        tabla_ = tabla_armado_t{};
        dmater_libera();
        Base::TearDown();
    }
    // A worst-case set of (N, Mx, My) vertices, freed with the fixture.
    pesimos_t *conjunto(std::vector<std::array<double, 3>> v)
    {
        pesimos_t *p = new pesimos_t{};
        p->vertices.numero = (uint32_t)v.size();
        p->vertices.lista = (vertice_pesimo_t *)mem_calloc(v.size(), sizeof(vertice_pesimo_t));
        for (size_t i = 0; i < v.size(); i++) p->vertices.lista[i] = {1.0, v[i][0], v[i][1], v[i][2]};
        pesimos_.push_back(p);
        return p;
    }
    void entrada_r(tab_barras_t esq, tab_barras_t x, tab_barras_t y, double xmin = 0.1, double xmax = 2.0,
                   double ymin = 0.1, double ymax = 2.0)
    {
        listaR_.push_back({esq, x, y, xmin, xmax, ymin, ymax});
        tabla_.pil.numEntradasR = (uint16_t)listaR_.size();
        tabla_.pil.listaR = listaR_.data();
    }
    void entrada_c(tab_barras_t b, double dmin = 0.1, double dmax = 2.0)
    {
        listaC_.push_back({b, dmin, dmax});
        tabla_.pil.numEntradasC = (uint16_t)listaC_.size();
        tabla_.pil.listaC = listaC_.data();
    }
    typedef std::vector<std::array<double, 3>> sets_t;
    // Lets the design create the column's tree, writes its sets (the start's
    // and one a span, bottom up) and designs the job.
    void disena(pilar_t *p, const sets_t &arranque, const std::vector<sets_t> &tramos)
    {
        pires_libera(p->result, NULL, NULL);
        p->result = NULL;
        for (uint16_t k = 0; k < p->numPlantas; k++) {
            pires_libera_planta(p->planta[k].result, NULL);
            p->planta[k].result = NULL;
        }
        std::string bytes;
        std::vector<prueba_tramo_epp_t> t;
        for (const sets_t &s : tramos) t.push_back({conj(s), {}});
        prueba_posiciones_epp_t pos = prueba_epp_columna(bytes, conj(arranque), t);
        p->calc->posArranques = pos.arranque;
        for (uint16_t i = 0; i < pos.tramos.size(); i++) obtramo_calculo(p, i)->posEnvolventes = pos.tramos[i];
        escribe_resultado(".EPP", bytes);
        escribe_resultado(".EHP", "");
        o.pilar = p;
        o.numPilares = 1;
        prestados_ = true;
        progreso_t *prg = prg_crea(0, NULL, "prueba", 25, 80, FALSO, CIERTO, NULL,
                                   FALSO, FALSO);
        dimenpil_dimensiona_pilares(&o, prg);
        prg_fin(prg);
    }
    // Columns designed together: they move into the job's column array (the
    // schedule and the listing name columns by their index there), sets[i]
    // gives column i one set a span bottom up, its start taking the first.
    void disena_obra(const std::vector<pilar_t *> &cols, const std::vector<std::vector<sets_t>> &sets)
    {
        obra_ = cols;
        prestados_ = true;
        o.pilar = (pilar_t *)mem_calloc(cols.size(), sizeof(pilar_t));
        for (size_t i = 0; i < cols.size(); i++) o.pilar[i] = *cols[i];
        o.numPilares = (uint16_t)cols.size();
        disena_columnas(sets);
    }
    // The columns already in the job's array designed (buckling coefficients
    // of 1, the trees made again by the design), sets as for disena_obra.
    void disena_columnas(const std::vector<std::vector<sets_t>> &sets)
    {
        for (uint16_t i = 0; i < o.numPilares; i++) {
            pilar_t *p = &o.pilar[i];
            if (p->gpi == 0 && p->gpf == 0) {   // groups of one floor: the column's own
                p->gpi = p->primeraPlanta;
                p->gpf = (uint16_t)(p->primeraPlanta + p->numPlantas);
            }
            pires_libera(p->result, NULL, NULL);
            p->result = NULL;
            for (uint16_t k = 0; k < p->numPlantas; k++) {
                pires_libera_planta(p->planta[k].result, NULL);
                p->planta[k].result = NULL;
                p->planta[k].coef[2] = p->planta[k].coef[3] = 1.0;
            }
        }
        escribe_esfuerzos(sets);
        progreso_t *prg = prg_crea(0, NULL, "prueba", 25, 80, FALSO, CIERTO, NULL, FALSO, FALSO);
        dimenpil_dimensiona_pilares(&o, prg);
        prg_fin(prg);
    }
    // The forces files of the job's columns written again (same shape of sets).
    void escribe_esfuerzos(const std::vector<std::vector<sets_t>> &sets)
    {
        std::string bytes;
        for (uint16_t i = 0; i < o.numPilares; i++) {
            std::vector<prueba_tramo_epp_t> t;
            for (const sets_t &s : sets[i]) t.push_back({conj(s), {}});
            prueba_posiciones_epp_t pos = prueba_epp_columna(bytes, conj(sets[i][0]), t);
            o.pilar[i].calc->posArranques = pos.arranque;
            for (uint16_t k = 0; k < pos.tramos.size(); k++) obtramo_calculo(&o.pilar[i], k)->posEnvolventes = pos.tramos[k];
        }
        escribe_resultado(".EPP", bytes);
        escribe_resultado(".EHP", "");
    }
    static prueba_conjunto_t conj(const sets_t &s)
    {
        prueba_conjunto_t c;
        for (const auto &v : s) c.push_back({v[0], v[1], v[2]});
        return c;
    }
    const serie_diametros_t *serie() const { return dmater_serie_diametros_acero(acero); }
    double area(uint16_t d) const { return serie()->diam[d].area_m2; }

    uint16_t acero = 0, horm = 0;
    std::vector<uint16_t> diams;   // usable column diameters of the steel, ascending
    tabla_armado_t tabla_{};
    std::vector<tab_ent_pil_r_t> listaR_;
    std::vector<tab_ent_pil_c_t> listaC_;
    std::vector<tab_diam_pil_t> diam_;
    opcPil_t *opc_ = NULL;

private:
    // The first compatible pair whose steel has at least four usable
    // column diameters with their tie data and laps.
    bool elige_materiales()
    {
        for (acero = 0; acero < DatMater.numAceros; acero++)
            for (horm = 0; horm < DatMater.numHorms; horm++) {
                if (!DatMater.mat_acero[acero].hormigon[horm].compatibilidad) continue;
                diams.clear();
                const serie_diametros_t *s = dmater_serie_diametros_acero(acero);
                for (uint16_t d = 0; d < s->numDiams; d++)
                    if (s->diam[d].utilizable_en_pilares && s->diam[d].datosPil != NULL &&
                        dmater_long_solape(acero, horm, d, FALSO) > 0 && s->diam[d].diametro_mm >= 10)
                        diams.push_back(d);
                if (diams.size() >= 4) return true;
            }
        return false;
    }
    std::vector<pesimos_t *> pesimos_;
    std::vector<pilar_t *> obra_;   // the columns moved into o.pilar by disena_obra
    bool prestados_ = false;        // o.pilar holds the fixture's columns, not its own array
};

class ObraDiseno : public ObraDisenoSobre<ObraPilares> {
protected:
    // A column from pilares_prueba.h with buckling coefficients of 1.
    pilar_t *columna(std::vector<uint16_t> tramos)
    {
        pilar_t *p = pilar(tramos);
        for (uint16_t k = 0; k < p->numPlantas; k++) p->planta[k].coef[2] = p->planta[k].coef[3] = 1.0;
        return p;
    }
};
