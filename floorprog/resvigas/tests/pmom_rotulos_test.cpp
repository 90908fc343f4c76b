// Tests of the moment and shear labels of one-way panels as a plan takes
// them (the texts and marks gathered for the sheet): per joist and per
// group, the plan's pens choosing what is written, the fit test, CORT_VTAS,
// and the separators between groups.
#include "pmom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listas.h"
#include "micono.h"
#include "momento.h"
#include "panyo.h"
#include "planunip.h"
#include "prueba_planta.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "vigueta.h"

namespace {

class RotulosViguetas : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        sistema_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;
        msg_selecciona_catalogo("/usr/VELK/BRALDEN/UNIDIR", 1);
        pl_ = planta();
        pa_ = pa_crea(PANYO_UNIDIR, 0.7, 0.12, 0.30, p_crea(0, 0), 0.0, NULL, NULL, 5, 10, pl_);
        l_insertar_cola(pa_, pl_panyos(pl_));
        for (int i = 0; i < 256; i++) plumas_[i] = 0;
        plumas_[25] = plumas_[26] = 1;
        pu_libera_listas();
    }
    void TearDown() override
    {
        pu_libera_listas();
        unsetenv("CORT_VTAS");
        msg_selecciona_catalogo(NULL, 1);
        Internacional.sistema_unidades = sistema_;
        PruebaPlanta::TearDown();
    }
    // A joist along x at height y, of the given length, moment and shears
    // (in the user's units), kind id.
    void vigueta(double y, double largo, int momento, int org = 0, int ext = 0, char id = 1)
    {
        vigueta_t *vt = vt_crea(p_crea(0, y), p_crea(largo, y), id);
        vt_asigna_momento((int16_t)guardado(momento), vt);
        vt_asigna_cortantes((int16_t)guardado(org), (int16_t)guardado(ext), vt);
        l_insertar_cola(vt, pa_viguetas(pa_));
    }
    static int guardado(int usuario)
    {
        return usuario == PMOM_FUERA_DE_RANGO ? usuario : pmom_convierte_momento(usuario, FALSO);
    }
    std::vector<std::string> textos()
    {
        pu_libera_listas();
        pmom_rotula_panyo(NULL, pa_, FALSO, plumas_, 1);
        std::vector<std::string> t;
        for (nodo_lista_t *n = puTextos != NULL ? l_primero(puTextos) : NULL; n != NULL; n = l_siguiente(n, puTextos))
            t.push_back(static_cast<ptx_t *>(l_dato(n))->texto);
        return t;
    }
    int32_t sistema_ = 1;
    planta_uni_t *pl_ = NULL;
    panyo_t *pa_ = NULL;
    BYTE plumas_[256];
};

TEST_F(RotulosViguetas, CadaViguetaConSuMomentoYSusCortantes)
{
    vigueta(1.0, 4.0, 12, 5, 6);
    vigueta(1.7, 4.0, 0);                        // no value: nothing
    vigueta(2.4, 4.0, PMOM_FUERA_DE_RANGO);
    vigueta(3.1, 1.0, 12);                       // too short for its label
    EXPECT_EQ(textos(), (std::vector<std::string>{"MF = 12", "V=5", "V=6", "MF = >>>>"}));
    plumas_[25] = 0;                             // no shear pen
    EXPECT_EQ(textos(), (std::vector<std::string>{"MF = 12", "MF = >>>>"}));
    plumas_[25] = 1, plumas_[26] = 0;            // no moment pen
    EXPECT_EQ(textos(), (std::vector<std::string>{"V=5", "V=6"}));
    plumas_[26] = 1;
    setenv("CORT_VTAS", "1", 1);                 // never a shear label
    EXPECT_EQ(textos(), (std::vector<std::string>{"MF = 12", "MF = >>>>"}));
}

TEST_F(RotulosViguetas, LosGruposLlevanUnRotuloYSeparadores)
{
    for (int i = 0; i < 5; i++) vigueta(1.0 + 0.7 * i, 4.0, 10 + i, i, 0);
    pa_crea_momentos(pa_, 2);
    momento_m_t **m = pa_momentos(pa_);
    m[0] = mom_crea((int16_t)guardado(20), 2, 0);   // joists 1 and 2
    m[1] = mom_crea((int16_t)guardado(30), 5, 0);   // joists 3 to 5
    plumas_[25] = 0;
    EXPECT_EQ(textos(), (std::vector<std::string>{"MF = 20", "MF = 30"}));
    // one separator between the groups: two points
    EXPECT_EQ(puLineas != NULL ? l_longitud(puLineas) : 0, 2);
    // the group's shears: the largest of its joists
    plumas_[25] = 1, plumas_[26] = 0;
    EXPECT_EQ(textos(), (std::vector<std::string>{"V=1", "V=4"}));
}

}  // namespace
