/*
 * The first ProperityDic call fills m_properityDic from the rows; later calls return that same
 * map.
 */
#include "battle/world/EmeyPublicProterity.h"

#include "battle/world/IndexOnce.h"

const support::lang::OrderedMap<std::string, EmPublicProperity>& EmeyPublicProterity::ProperityDic() {
  return IndexOnce(m_properityDic, m_PublicPeoteritys, [](const EmPublicProperity& row) { return row.EnemyTypeStr; });
}
