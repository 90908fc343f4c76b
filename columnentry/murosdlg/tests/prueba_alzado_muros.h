// prueba_alzado_muros.h - the wall drawings played as the construction
// drawings play them: the wall, its materials and the sheet driver of
// prueba_alzado_muros_datos.h, with the materials installed around each test.
#pragma once

#include <gtest/gtest.h>

#include "prueba_alzado_muros_datos.h"
#include "prueba_informes.h"

class MaterialesAlzado : public PruebaArranque {
protected:
    static constexpr uint16_t D8 = PruebaMaterialesAlzado::D8, D10 = PruebaMaterialesAlzado::D10,
                              D12 = PruebaMaterialesAlzado::D12, D16 = PruebaMaterialesAlzado::D16,
                              D20 = PruebaMaterialesAlzado::D20;
    void SetUp() override
    {
        PruebaArranque::SetUp();
        materiales_.instala();
    }
    void TearDown() override
    {
        materiales_.repone();
        PruebaArranque::TearDown();
    }

private:
    PruebaMaterialesAlzado materiales_;
};
