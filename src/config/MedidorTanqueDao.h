// TMedidorTanqueDao: the data-access object of the gauge record.
#pragma once

#include "config/GenericDAO.h"
#include "config/MedidorTanque.h"

namespace sondex {

class TMedidorTanqueDao : public TGenericDAO<TMedidorTanque> {
public:
  using TGenericDAO<TMedidorTanque>::TGenericDAO;
};

} // namespace sondex
